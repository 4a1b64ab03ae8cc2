#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The dialogs of linking a POS, shared by the integrated-payment and the payment-order
// settings.
namespace DialogosVinculacaoPos {

// Asks for the link code the POS shows: "Código de vinculação", required and checked while it
// is typed, turned into capitals as it is typed; "VINCULAR" or Enter answers it, "CANCELAR"
// answers none.
QCoro::Task<std::optional<QString>> codigoVinculacao(QWidget* context, QString titulo);

// "Como você deseja chamá-lo?": the name of the POS just linked, starting with `nomeSugerido`.
// It has no cancel and is not dismissed: "SALVAR" (or Enter) with a name answers it trimmed. A
// POS whose `serial` is among `seriaisVinculados` (the live links listed) is refused with
// "Este POS já está vinculado com o seu dispositivo." and answers none.
QCoro::Task<std::optional<QString>> nomeDoPos(QWidget* context, QStringList seriaisVinculados, QString serial,
                                              QString nomeSugerido);

// "Editar nome deste dispositivo": the name the POS apps show for this device, starting with
// `atual`, required and checked while it is typed; "SALVAR" answers it trimmed, "CANCELAR"
// none.
QCoro::Task<std::optional<QString>> nomeDesteDispositivo(QWidget* context, QString atual);

}  // namespace DialogosVinculacaoPos
