#pragma once

#include <QCoroTask>

#include <QIcon>
#include <QString>
#include <optional>

class QWidget;

struct ConfirmDialogOptions {
    bool showCancelButton = true;
    QString textCancelButton{};
    QString textConfirmButton = QStringLiteral("CONFIRMAR");
    // The confirm button's key.
    QString confirmKey = QStringLiteral("btn confirmar");
    QIcon titleIcon{};
    std::optional<int> width{};
};

// Asks the operator to confirm; Enter confirms while no button has the focus.
class ConfirmDialog {
public:
    // `title` may be null. True when confirmed, false otherwise.
    static QCoro::Task<bool> confirm(QWidget* context, QString title, QString message,
                                     ConfirmDialogOptions options = {});
    // The same with one "OK" button and no cancel action.
    static QCoro::Task<bool> ok(QWidget* context, QString message, QString title = QString());
};
