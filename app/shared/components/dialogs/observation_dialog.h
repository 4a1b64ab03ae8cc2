#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Asks for a free-text note.
class ObservationDialog {
public:
    // `onSaved` receives the typed note; when it fails the failure is shown and the dialog
    // stays open. True after saving, nothing when the dialog was cancelled or dismissed.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString message,
                                                 std::function<void(const QString&)> onSaved,
                                                 QString title);
};
