#include "app/modules/relatorios/components/pagina_relatorio.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/reports/stores/report_store.h"

namespace PaginaRelatorio {

void pintarFundo(QWidget* pagina, const QString& nome) {
    pagina->setObjectName(nome);
    pagina->setAttribute(Qt::WA_StyledBackground);
    pagina->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(nome, AppTheme::background().name()));
}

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

QCoro::Task<> exportar(QWidget* pagina, std::shared_ptr<ReportStore> store, bool pdf, QWidget* origemCsv) {
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? store->exportarParaPdf() : store->exportarParaCsv(origemCsv);
    co_await ErrorDialog::showingFailure(pagina, std::move(exportacao));
}

}  // namespace PaginaRelatorio
