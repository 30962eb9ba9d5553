// Fixed numbers and texts shown to users or used by several screens.
#pragma once

namespace tabivo::strings {

inline constexpr int DEFAULT_LASTORDER_DELAY = 15; // minutes
inline constexpr double G_TAX_RATE = 10.0; // percent
inline constexpr bool G_TAX_INCLUSIVE = true;

inline constexpr const char *msg_alcoholWarning_title = "Terms & Conditions";
inline constexpr const char *msg_alcoholWarning_message =
    "The person ordering any alcohol products must not be under the age of 18 years. Photo ID "
    "will need to be sighted and recorded by a member of our Team.";
// A request a person made could not go out: the link is down.
inline constexpr const char *msg_notSent = "Not connected — not sent";
inline constexpr const char *lbl_user_agreement = "I have read and agree to the Terms & Conditions";

} // namespace tabivo::strings
