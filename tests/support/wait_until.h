#pragma once

#include <functional>

// Runs the Qt event loop until pred() holds or timeoutMs passed; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs);
