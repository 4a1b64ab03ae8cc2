#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

// The kiosk's warnings before it opens: "Atenção", a text, the cancel button and one action
// that opens a page; the dialog closes with what the action answers once that page closed, or
// with nothing when cancelled.
class AutoatendimentoAvisoDialog {
public:
    struct Aviso {
        QString key;
        QString texto;
        QString acao;
        std::function<QCoro::Task<QVariant>()> aoConfirmar;
    };
    static QCoro::Task<std::optional<QVariant>> show(QWidget* context, Aviso aviso);
};
