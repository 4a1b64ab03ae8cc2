#pragma once

#include <QIcon>
#include <QString>
#include <optional>

class QWidget;

struct ConfirmDialogOptions {
    bool showCancelButton = true;
    QString textCancelButton{};
    QString textConfirmButton = QStringLiteral("CONFIRMAR");
    QIcon titleIcon{};
    std::optional<int> width{};
};

// Asks the operator to confirm; Enter confirms while no button has the focus.
class ConfirmDialog {
public:
    // `title` may be null. True when confirmed, false otherwise.
    static bool confirm(QWidget* context, const QString& title, const QString& message,
                        const ConfirmDialogOptions& options = {});
    // The same with one "OK" button and no cancel action.
    static bool ok(QWidget* context, const QString& message, const QString& title = QString());
};
