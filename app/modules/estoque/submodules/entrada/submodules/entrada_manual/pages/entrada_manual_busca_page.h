#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_busca_controller.h"
#include "app/shared/components/default_list/default_list_model.h"

class DefaultListView;
class FiltroPeriodoController;
class FornecedorBuscaWidgetController;
class LoadWidget;
class QStackedWidget;
class QToolButton;

// "Entradas manuais": the manual entries of the last three months, newest first, with the
// period and supplier filters beside the list on a large screen and in the "Filtros" drawer
// on a smaller one; "+" opens a new entry and a row opens that entry. The pages it opens are
// not waited for: the list hears of what they finished or deleted through its controller.
class EntradaManualBuscaPage : public QWidget {
    Q_OBJECT
public:
    explicit EntradaManualBuscaPage(std::shared_ptr<EntradaManualBuscaController> controller, QWidget* parent = nullptr);

    EntradaManualBuscaController& controller() const { return *controller_; }
    const DefaultListModel<EntradaSimpleDto>& model() const { return *model_; }
    DefaultListView* lista() const { return lista_; }
    FiltroPeriodoController* periodo() const { return periodo_; }

    QCoro::Task<> onAplicarFiltros(std::optional<QDateTime> dataHoraInicial, std::optional<QDateTime> dataHoraFinal,
                                   std::optional<FornecedorDto> fornecedor);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostrar();
    void dispor();
    void abrirFiltros();
    QWidget* novoFiltros(bool gaveta);
    void adicionarEntrada();
    void editarEntrada(int linha);

    std::shared_ptr<EntradaManualBuscaController> controller_;
    bool iniciado_ = false;
    FiltroPeriodoController* periodo_;
    FornecedorBuscaWidgetController* fornecedor_;
    QToolButton* botaoFiltros_;
    QWidget* filtrosFixos_;
    QStackedWidget* corpo_;
    // The empty state or the rows.
    QStackedWidget* conteudo_;
    LoadWidget* carregando_;
    DefaultListView* lista_;
    DefaultListModel<EntradaSimpleDto>* model_;
};
