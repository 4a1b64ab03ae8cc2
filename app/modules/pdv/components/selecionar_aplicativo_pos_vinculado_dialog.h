#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

// The choice of the linked POS device that will charge a payment or receive a payment order:
// one button per device, by its name in capitals, and with `possuiIgnorar` an "IGNORAR"
// button that goes on without one.
class SelecionarAplicativoPosVinculadoDialog {
public:
    struct Opcao {
        QString nome;
        // Names the button "btn pos " + id.
        QString id;
    };
    // The answer of "IGNORAR".
    static constexpr int kIgnorar = -1;

    // The index of the device picked, kIgnorar, or none when closed.
    static QCoro::Task<std::optional<int>> show(QWidget* context, QList<Opcao> opcoes, QString titulo,
                                                QString mensagem, bool possuiIgnorar = false);
};
