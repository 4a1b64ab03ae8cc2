#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// What the operator typed to link a device: the code the companion app shows, in capitals,
// and the name the device gets here.
struct DadosVinculacaoDispositivo {
    QString codigo;
    QString nome;
};

// The linking dialog of a companion app, titled with the app's name: "Código de vinculação"
// (turned to capitals as it is typed) and "Nome do dispositivo", both required, with
// "CANCELAR" and "VINCULAR". It cannot be dismissed by tapping outside. Answers nothing when
// cancelled.
class VinculacaoDispositivoDialog {
public:
    // `validarAoInteragir`: each field shows its message as soon as it is edited, instead of
    // only when "VINCULAR" is pressed.
    static QCoro::Task<std::optional<DadosVinculacaoDispositivo>> show(QWidget* context, QString titulo,
                                                                      bool validarAoInteragir);
};
