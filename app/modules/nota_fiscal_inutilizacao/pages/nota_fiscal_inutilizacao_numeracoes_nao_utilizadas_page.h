#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_numeracoes_nao_utilizadas_controller.h"

class FiltrosWidget;
class LoadWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QStackedWidget;
class QStandardItemModel;
class QToolButton;

// "Numerações não utilizadas": the numbers one series of a model skipped; tapping one closes the
// screen with the map of "modelo", "numeracao" and "serie". The filter panel stands at the right
// in landscape and behind the filter button in portrait.
class NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage : public QWidget {
    Q_OBJECT
public:
    explicit NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage(
        std::shared_ptr<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> controller, QWidget* parent = nullptr);

    QCoro::Task<> escolherModelo(int indice);
    QCoro::Task<> filtrar();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void posicionar();

    std::shared_ptr<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> controller_;
    QStackedWidget* corpo_;
    QListView* lista_;
    QStandardItemModel* numeros_;
    FiltrosWidget* painel_;
    QStackedWidget* painelCorpo_;
    QComboBox* modelo_;
    QComboBox* series_;
    QCheckBox* considerar_;
    QLabel* considerarTexto_;
    QToolButton* botaoFiltro_;
    QWidget* conteudo_;
    LoadWidget* load_;
    bool gavetaAberta_ = true;
};
