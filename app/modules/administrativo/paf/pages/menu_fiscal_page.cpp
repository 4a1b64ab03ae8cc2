/*
 * Builds the menu as a scrolling column of flat buttons under an app bar and opens one dialog per
 * button. A click goes through a member function of the page to a shared coroutine, which awaits
 * the dialog's show function and reports a failure on the page. The page keeps no state between
 * clicks.
 */
#include "app/modules/administrativo/paf/pages/menu_fiscal_page.h"

#include <QCoroTask>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/modules/administrativo/paf/widgets/menu_fiscal_dialogs.h"
#include "app/modules/administrativo/paf/widgets/registro_paf_nfce_dialog.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"

MenuFiscalPage::MenuFiscalPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MenuFiscalPage"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new AppBarWidget(QStringLiteral("Menu fiscal")));
    auto* rolagem = new QScrollArea;
    // Lets the list follow the viewport's width; without it the list would keep its own size and
    // the buttons would not span the page.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* lista = new QWidget;
    auto* itens = new QVBoxLayout(lista);
    auto* divisor = new QFrame;
    divisor->setFrameShape(QFrame::HLine);
    itens->addWidget(divisor);
    // Pairs a label with the member function it runs, in display order. A new entry needs a line
    // here and its function.
    const QList<std::pair<QString, void (MenuFiscalPage::*)()>> entradas{
        {QStringLiteral("Identificação do PAF-NFC-e"), &MenuFiscalPage::identificacaoPaf},
        {QStringLiteral("Registros do PAF-NFC-e"), &MenuFiscalPage::registroPaf},
        {QStringLiteral("Saídas identificadas pelo CPF/CNPJ"), &MenuFiscalPage::vendasIdentificadasPeloCpfCnpj},
        {QStringLiteral("Mesas abertas"), &MenuFiscalPage::mesasAbertas},
        {QStringLiteral("Transferências entre mesas"), &MenuFiscalPage::transferenciaEntreMesas},
    };
    for (const auto& [texto, acao] : entradas) {
        auto* entrada = new QPushButton(texto);
        // The label is also the object name, by which the tests find the button, so rewording an
        // entry changes both.
        entrada->setObjectName(texto);
        entrada->setFlat(true);
        entrada->setFont(AppTheme::current().font(16));
        entrada->setStyleSheet(QStringLiteral("text-align: left; padding: 14px 16px;"));
        entrada->setCursor(Qt::PointingHandCursor);
        connect(entrada, &QPushButton::clicked, this, acao);
        itens->addWidget(entrada);
    }
    // Takes up the spare height so that the entries stay together at the top.
    itens->addStretch(1);
    // The scroll area becomes the owner of the list, whose layout has to be set by this point.
    rolagem->setWidget(lista);
    coluna->addWidget(rolagem, 1);
}

namespace menu_fiscal_page {

// Opens a dialog; one that cannot be opened says why instead of doing nothing.
QCoro::Task<> abrir(QPointer<MenuFiscalPage> pagina, QCoro::Task<> (*show)(QWidget*)) {
    // Callers drop the returned task, so an exception that left this coroutine would reach nobody;
    // it has to be caught here.
    try {
        co_await show(pagina);
    } catch (const std::exception& erro) {
        // The page may have been destroyed while the dialog was awaited. The QPointer is then null
        // and the error is not shown, as there is no window left to show it on.
        if (pagina) ErrorDialog::show(pagina, erro);
    }
}

}  // namespace menu_fiscal_page

// The coroutine starts at the call and goes on after its task is discarded, so the click handler
// returns while the dialog is still open.
void MenuFiscalPage::identificacaoPaf() { menu_fiscal_page::abrir(this, &IdentificacaoPAFNFCeDialog::show); }
void MenuFiscalPage::registroPaf() { menu_fiscal_page::abrir(this, &RegistroPAFNFCeDialog::show); }
void MenuFiscalPage::vendasIdentificadasPeloCpfCnpj() {
    menu_fiscal_page::abrir(this, &VendasIdentificadasPeloCpfCnpjPAFNFCeDialog::show);
}
void MenuFiscalPage::mesasAbertas() { menu_fiscal_page::abrir(this, &MesasAbertasPAFNFCeDialog::show); }
void MenuFiscalPage::transferenciaEntreMesas() { menu_fiscal_page::abrir(this, &TransferenciaEntreMesasPAFNFCeDialog::show); }
