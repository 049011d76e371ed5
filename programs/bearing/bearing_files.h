// The files of the bearing program in its folder.
#pragma once

inline constexpr char bearing_input_name[] = "kv_lager.inp";
inline constexpr char bearing_picture_name[] = "kv-lager.jpg";  // for the front end
inline constexpr char bearing_cad_name[] = "kv_lager.aus";      // CAD hand-over file
inline constexpr char notched_end_picture_command[] = "cmd /c copy kv-lage1.jpg kv-lager.jpg";
inline constexpr char plain_end_picture_command[] = "cmd /c copy kv-lage2.jpg kv-lager.jpg";
