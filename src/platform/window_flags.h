#pragma once

class QWidget;

// Keeps a window above all others (or lets it go) without moving or resizing it.
void setStayOnTop(QWidget* window, bool onTop);
