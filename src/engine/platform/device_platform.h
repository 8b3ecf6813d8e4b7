#pragma once

#include <string>

/// What `Device` asks of the platform it runs on: the desktop's in desktop_device.cpp, the browser's in web_device.cpp.
namespace korvel::Device::platform {

/// Shows an address that has passed the checks. True if it was handed over.
bool OpenInBrowser(const std::string& url);
bool IsAnyNetworkConnected();
int InstalledMemoryMegabytes();

}  // namespace korvel::Device::platform
