// The views the program plugs into the main window's central stack (a blank page holds their
// place until a view is first needed).
//
// Thread: GUI thread only.
#pragma once

class CDuplicateBase;
class QWidget;

// The duplicates view (page 3), without a facade until the main window binds it.
CDuplicateBase* CreateDuplicateView(QWidget* parent);
