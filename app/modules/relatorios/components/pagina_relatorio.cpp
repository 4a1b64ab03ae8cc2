/*
 * Free functions for the steps of a report page: its look, its placeholder, the preset its route
 * carries, its start and its export. The preset is read in the form the start takes, where it
 * decides between opening the filter panel and filtering at once. Exporting and filtering are
 * coroutines, so the page may be gone by the time they resume.
 */
#include "app/modules/relatorios/components/pagina_relatorio.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/reports/stores/report_store.h"
#include "app/shared/router/module.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace PaginaRelatorio {

void pintarFundo(QWidget* pagina, const QString& nome) {
    pagina->setObjectName(nome);
    pagina->setAttribute(Qt::WA_StyledBackground);
    pagina->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(nome, AppTheme::background().name()));
}

// The order matters, since callers choose by index: 0 before the first filtering, 1 after it. The
// stack has no parent until the caller places it in one.
QStackedWidget* novoVazio() {
    auto* vazio = new QStackedWidget;
    vazio->addWidget(NenhumRegistroWidget::semFiltragem());
    vazio->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    return vazio;
}

void preencher(QWidget* pagina, QWidget* listagem) {
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem);
}

// The store is held by value, so the coroutine keeps it alive until the export ends.
QCoro::Task<> exportar(QWidget* pagina, std::shared_ptr<ReportStore> store, bool pdf, QWidget* origemCsv) {
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? store->exportarParaPdf() : store->exportarParaCsv(origemCsv);
    co_await ErrorDialog::showingFailure(pagina, std::move(exportacao));
}

std::optional<int> filtroPeriodo(const RouteArgs& args) {
    const QVariant valor = args.data.value(QStringLiteral("filtro_periodo"));
    if (!valor.isValid()) return std::nullopt;
    // Checked before converting, because toInt would also accept a text such as "3".
    if (valor.typeId() != QMetaType::Int) throw AppException(QStringLiteral("Período inválido."));
    return valor.toInt();
}

// `filtrar` is taken by value so that it lives in this coroutine's frame while its task is
// awaited.
QCoro::Task<> iniciar(QWidget* pagina, FiltroPeriodoController* periodo, std::optional<int> filtroPeriodo,
                      AppController* app, ListagemFiltradaWidget* listagem, std::function<QCoro::Task<>()> filtrar) {
    if (!filtroPeriodo) {
        periodo->setHoje();
        listagem->abrirFiltros();
        co_return;
    }
    // A preset outside 0 to 5 is not applied; the start goes on with the period as it stands.
    if (*filtroPeriodo >= 0 && *filtroPeriodo <= 5) periodo->aplicarPreset(*filtroPeriodo);
    if (!app || !app->relatorioAbertoPeloDashboard()) {
        listagem->abrirFiltros();
        co_return;
    }
    // Either object may be destroyed during the wait; these become null then, where the plain
    // pointers would dangle.
    QPointer<QWidget> self(pagina);
    QPointer<AppController> aberto(app);
    // A coroutine cannot await inside a catch block, so the failure is kept and shown after it.
    std::exception_ptr falha;
    try {
        co_await filtrar();
    } catch (...) {
        falha = std::current_exception();
    }
    // Cleared after success and failure alike, and before the error dialog is awaited.
    if (aberto) aberto->setRelatorioAbertoPeloDashboard(false);
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

}  // namespace PaginaRelatorio
