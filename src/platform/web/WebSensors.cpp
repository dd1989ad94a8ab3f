// WebSensors is whole in its header while it reads no sensor of the browser.
#include "platform/web/WebSensors.hpp"
