#pragma once
// The version the welcome and main windows show. It is their design's own
// caption and stays as the design gives it; the release is the project's
// version, which `corvessa --version` and the package say.

namespace corvessa {

inline constexpr const char *kVersionText = "v15.1";

}  // namespace corvessa
