#pragma once

#include <QCoroTask>
#include <QFrame>
#include <QPointer>

#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

class DevolucaoFornecedorCadastroController;

// The card of one document of the return: "NF-e Núm/Série" with its number and series, struck
// through when cancelled; its access key in groups of four, or, while its outcome is unknown,
// the warning and "Consultar NF-e"; "Compartilhar" and "Cancelar" while it is authorised.
class NotaFiscalEmitidaCard : public QFrame {
    Q_OBJECT
public:
    NotaFiscalEmitidaCard(DevolucaoFornecedorCadastroController* controller, NotaFiscalDto nota, QWidget* parent = nullptr);

    // "1234 5678 …": the key in groups of four characters.
    static QString chaveEmGrupos(const QString& chave);

    QCoro::Task<> consultar();
    QCoro::Task<> compartilhar();
    QCoro::Task<> cancelar();

private:
    QPointer<DevolucaoFornecedorCadastroController> controller_;
    NotaFiscalDto nota_;
};
