#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class MesaComandaStore;
class QWidget;

// Asks for the identifier of a loose service ("#" and what is typed). A new one proposes a free
// four-digit number, selected so that typing replaces it; an existing one starts with its
// identifier less its first "#".
namespace AtendimentoAvulsoDialog {

inline constexpr int kMaximoCaracteres = 15;

// "#" and the trimmed text confirmed; "" when cancelled.
QCoro::Task<QString> show(QWidget* context, QList<std::shared_ptr<MesaComandaStore>> cards,
                          std::optional<QString> identificador);

// A number from 1000 to 9998 that no card's label (with its "#" dropped) holds.
int gerarNovoIdentificador(const QList<std::shared_ptr<MesaComandaStore>>& cards);

}  // namespace AtendimentoAvulsoDialog
