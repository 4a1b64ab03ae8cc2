/*
 * Lays out the period form and starts the export from its button. The date fields hand their
 * values to the controller when the form is saved, so exportar() validates, saves and then calls
 * the controller, in that order. Failures end in an error dialog over this page.
 */
#include "app/modules/relatorios/submodules/exportar_xml/pages/exportar_xml_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modules/relatorios/components/pagina_relatorio.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/date_time/periodo_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"

ExportarXmlPage::ExportarXmlPage(std::shared_ptr<ExportarXmlController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    PaginaRelatorio::pintarFundo(this, QStringLiteral("ExportarXmlPage"));
    auto* nota = new QLabel(QStringLiteral("* Exporta o XML das notas fiscais emitidas pela própria empresa."));
    nota->setProperty("role", QStringLiteral("bodySmall"));
    nota->setWordWrap(true);
    auto* legenda = new QLabel(QStringLiteral("Período"));
    legenda->setProperty("role", QStringLiteral("titleMedium"));
    form_ = new FormWidget;
    auto* campos = new QVBoxLayout(form_);
    campos->setContentsMargins(0, 0, 0, 0);
    // The callbacks capture the controller, not the page, and share its ownership.
    periodo_ = new PeriodoWidget([c = controller_](const std::optional<QDate>& d) { c->setDataInicial(d); },
                                 [c = controller_](const std::optional<QDate>& d) { c->setDataFinal(d); });
    campos->addWidget(periodo_);
    auto* corpo = new QWidget;
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->setSpacing(12);
    coluna->addWidget(nota);
    coluna->addWidget(legenda);
    coluna->addWidget(form_);
    coluna->addStretch(1);
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(corpo);
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being held.
    auto* botao = new ButtonWidget([this] { exportar(); }, QStringLiteral("Exportar"), {.key = QStringLiteral("BtnExportar")});
    auto* rodape = new QVBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 16);
    rodape->addWidget(botao);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Exportar XML das notas fiscais")));
    // The form alone scrolls and takes the spare height; the button stays in view below it.
    layout->addWidget(rolagem, 1);
    layout->addLayout(rodape);
}

QCoro::Task<> ExportarXmlPage::exportar() {
    // With a date missing, the fields show their own errors and the controller is not called.
    if (!form_->validate()) co_return;
    form_->save();
    // A local reference, kept in the coroutine's frame, holds the controller alive if the page is
    // destroyed during the export.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->exportar(this));
}
