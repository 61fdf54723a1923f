#pragma once
// The main window's inspection interface for its tests: the state behind
// the window that no widget, action or signal reaches. Everything else a
// test finds as a user would: widgets and actions by objectName, the undo
// history ("history") and the form index's builder ("formIndexer") as the
// window's named children. The window holds one of these as its child
// "inspection"; only tests/support includes this header, and the program
// itself never looks at it.
#include <QObject>

#include <cstdint>

#include "editing/EditorController.h"

class TMainInspection final : public QObject {
    Q_OBJECT

  public:
    TMainInspection(tEditorController& editor, const std::int8_t& sortOrder, QObject* parent)
        : QObject(parent), editor_(editor), sortOrder_(sortOrder) {
        setObjectName(QStringLiteral("inspection"));
    }

    // The editor controller behind the tabs: its modified and updating
    // state, and its rule refresh.
    tEditorController& editor() const { return editor_; }
    // The list's order, one of the SORT_ orders: what the next sort uses
    // and the next run starts with.
    std::int8_t sortOrder() const { return sortOrder_; }

  private:
    tEditorController& editor_;
    const std::int8_t& sortOrder_;
};
