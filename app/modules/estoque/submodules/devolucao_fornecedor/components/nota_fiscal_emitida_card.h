#pragma once

#include <QCoroTask>
#include <QFrame>
#include <QPointer>

class QBoxLayout;

#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

class DevolucaoFornecedorCadastroController;

// The card of one document of the return: "NF-e Núm/Série" with its number and series, struck
// through when cancelled; its access key in groups of four, or, while its outcome is unknown,
// the warning and "Consultar NF-e"; "Compartilhar" and "Cancelar" while it is authorised, one
// above the other where the card cannot hold both captions side by side.
class NotaFiscalEmitidaCard : public QFrame {
    Q_OBJECT
public:
    NotaFiscalEmitidaCard(DevolucaoFornecedorCadastroController* controller, NotaFiscalDto nota, QWidget* parent = nullptr);

    // "1234 5678 …": the key in groups of four characters.
    static QString chaveEmGrupos(const QString& chave);

    QCoro::Task<> consultar();
    QCoro::Task<> compartilhar();
    QCoro::Task<> cancelar();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<DevolucaoFornecedorCadastroController> controller_;
    QBoxLayout* acoes_ = nullptr;
    QWidget* compartilhar_ = nullptr;
    QWidget* cancelar_ = nullptr;
    NotaFiscalDto nota_;
};
