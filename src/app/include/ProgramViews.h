// The views the program plugs into the main window's central stack in place of the shell's
// placeholders.
//
// Thread: GUI thread only.
#pragma once

class CDuplicateBase;
class QWidget;

// The duplicates view (page 3), without a facade until the main window binds it.
CDuplicateBase* CreateDuplicateView(QWidget* parent);
