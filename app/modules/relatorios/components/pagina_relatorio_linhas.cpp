/*
 * Holds the common body of a report page over a shared store. The constructor only keeps the store
 * and paints the background; montar builds the list, its placeholder and the export button, and
 * from then on each change of the store calls atualizar. montar has to run before mostrar and
 * before the page is first shown, since both use the widgets it creates.
 */
#include "app/modules/relatorios/components/pagina_relatorio_linhas.h"

#include <QListView>
#include <QStackedWidget>
#include <QTimer>

#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/components/linha_relatorio_delegate.h"
#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/reports/stores/report_store.h"

PaginaRelatorioLinhas::PaginaRelatorioLinhas(const QString& nome, std::shared_ptr<ReportStore> store, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    PaginaRelatorio::pintarFundo(this, nome);
}

void PaginaRelatorioLinhas::montar(ListagemFiltradaWidget::Opcoes opcoes, std::function<void()> aoMostrar) {
    aoMostrar_ = std::move(aoMostrar);
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    vazio_ = PaginaRelatorio::novoVazio();
    // The placeholder and the button go into the options before these are moved into the list.
    opcoes.vazio = vazio_;
    opcoes.exportacao = {exportar_};
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    // Model and delegate get the list view as parent because setting them on a view does not pass
    // ownership.
    model_ = new LinhasRelatorioModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new LinhaRelatorioDelegate({}, listagem_->lista()));
    PaginaRelatorio::preencher(this, listagem_);
    // With the page as context the connection ends with it, even if others keep the store alive.
    connect(store_.get(), &ReportStore::changed, this, [this] { atualizar(); });
}

void PaginaRelatorioLinhas::mostrar(Estado estado) {
    const bool semLinhas = estado.quantidade == 0;
    model_->setLinhas(estado.quantidade, std::move(estado.linha));
    vazio_->setCurrentIndex(estado.filtrado ? 1 : 0);
    // While a report is being generated its message wins over the loading one, and either state
    // shows the list as busy.
    const bool gerando = store_->loadingReport();
    listagem_->mostrar(estado.loading || gerando, gerando ? QStringLiteral("Gerando relatório") : QStringLiteral("Carregando"),
                       semLinhas);
    listagem_->setTotal(estado.total, false, false);
    listagem_->setQuantidade(estado.quantidadeNoCartao.value_or(estado.quantidade));
    exportar_->setVisible(estado.exportarSemLinhas || !semLinhas);
}

void PaginaRelatorioLinhas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A page gets a show event each time it reappears; only the first opens the filters.
    if (iniciado_) return;
    iniciado_ = true;
    // Deferred until the show event has been handled, and dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (aoMostrar_) aoMostrar_();
        listagem_->abrirFiltros();
    });
}

// The button's callbacks discard this task: a QCoro task starts at once and runs on without its
// handle.
QCoro::Task<> PaginaRelatorioLinhas::exportar(bool pdf) {
    return PaginaRelatorio::exportar(this, store_, pdf, exportar_);
}
