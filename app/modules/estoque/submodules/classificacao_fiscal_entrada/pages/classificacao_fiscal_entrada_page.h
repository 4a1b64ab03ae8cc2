#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>

#include "app/modules/estoque/submodules/estoque_finalizacao/dtos/gerencia_custo_dto.h"

class ButtonWidget;
class ClassificacaoFiscalEntradaController;
class EntradaStore;
class QGridLayout;
class QStackedWidget;

// "Classificação fiscal": asks the tax-data service once for the summary of the entry's
// products and shows it (waiting, error with its details, or the result's cards: the calls to
// the web front end, then the counted lines two a row from 600 wide), and "Finalizar", which
// finishes the entry with the prices decided on the cost page in any of those states and
// closes the page answering the finished entry.
class ClassificacaoFiscalEntradaPage : public QWidget {
    Q_OBJECT
public:
    ClassificacaoFiscalEntradaPage(std::shared_ptr<ClassificacaoFiscalEntradaController> controller,
                                   std::shared_ptr<EntradaStore> entrada, QList<GerenciaCustoDto> gerenciaCustos,
                                   QWidget* parent = nullptr);
    ~ClassificacaoFiscalEntradaPage() override;

    ClassificacaoFiscalEntradaController& controller() const { return *controller_; }
    // How many counted cards share a row now.
    int colunas() const { return colunas_; }

    QCoro::Task<> finalizar();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostrar();
    QWidget* resultado();
    void disporCartoes();
    void verDetalhes();

    std::shared_ptr<ClassificacaoFiscalEntradaController> controller_;
    std::shared_ptr<EntradaStore> entrada_;
    QList<GerenciaCustoDto> gerenciaCustos_;
    bool iniciado_ = false;
    bool fechada_ = false;
    QStackedWidget* corpo_;
    QWidget* resultado_ = nullptr;
    QGridLayout* grade_ = nullptr;
    QList<QWidget*> cartoesContados_;
    int colunas_ = 0;
};
