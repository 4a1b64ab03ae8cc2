/*
 * Shows three dialogs: two printable lists and an identification card. Each takes its controller
 * from Modular, connects the controller's `changed` signal to a refresh that empties the body and
 * rebuilds it from the current state, starts a load and waits for the route to close. The lists
 * share mostrarLista and differ in record type, texts and the function that lays out the records.
 * The card builds its own dialog with the same small helpers.
 */
#include "app/modules/administrativo/paf/widgets/menu_fiscal_dialogs.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/paf/controllers/identificacao_paf_nfce_controller.h"
#include "app/modules/administrativo/paf/controllers/lista_impressa_paf_nfce_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace menu_fiscal_dialogs {

// The label is created without a parent; the layout it is added to places it under the body's
// widget, which then owns it.
QLabel* texto(const QString& t, int tamanho = 14, QFont::Weight peso = QFont::Normal) {
    auto* label = new QLabel(t);
    QFont fonte = AppTheme::current().font(tamanho);
    fonte.setWeight(peso);
    label->setFont(fonte);
    label->setWordWrap(true);
    return label;
}

// takeAt() hands over the layout item, so it is deleted here, apart from its widget. The widget
// goes through deleteLater() because a refresh can start from a click on "Tentar novamente", and
// that button must survive until its own signal has been handled. Rows have to be added as
// widgets: a layout nested directly in the body would leave its children behind.
void limpar(QVBoxLayout* corpo) {
    while (QLayoutItem* item = corpo->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
}

// The body of a failed load: its text and "Tentar novamente".
void falha(QVBoxLayout* corpo, const QString& erro, const std::function<void()>& tentar) {
    // remove() changes the string in place, hence the copy. "Exception: sem papel" is shown as
    // "sem papel".
    corpo->addWidget(texto(QString(erro).remove(QStringLiteral("Exception: "))));
    auto* botao = new QPushButton(QStringLiteral("Tentar novamente"));
    botao->setObjectName(QStringLiteral("Tentar novamente"));
    // The button is also the context of the connection, so the handler goes away with it at the
    // next rebuild.
    QObject::connect(botao, &QPushButton::clicked, botao, tentar);
    corpo->addWidget(botao);
}

// A line of a list: its title over a grey subtitle, and a value on the right when given.
QWidget* linha(const QString& titulo, const QString& subtitulo, const QString& valor = QString()) {
    // The row's layouts sit inside one widget so that limpar() can discard the whole row at once.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 4, 0, 4);
    auto* v = new QVBoxLayout;
    v->addWidget(texto(titulo));
    QLabel* sub = texto(subtitulo, 12);
    sub->setStyleSheet(QStringLiteral("color: grey;"));
    v->addWidget(sub);
    // The stretch gives the texts all the spare width and keeps the value at the right edge.
    h->addLayout(v, 1);
    if (!valor.isEmpty()) h->addWidget(texto(valor));
    return w;
}

// Called with a body already emptied and at least one record, so an implementation only has to
// append rows.
template <class Registro>
using MostrarRegistros = std::function<void(QVBoxLayout*, const QList<Registro>&)>;

// Opens the list dialog over `controller`: `mostrar` lays its records out.
template <class Registro>
QCoro::Task<> mostrarLista(QWidget* context, std::shared_ptr<ListaImpressaPAFNFCeController<Registro>> controller,
                           QString titulo, QString vazio, MostrarRegistros<Registro> mostrar) {
    auto* dialogo = new DialogRoute(context);
    dialogo->setObjectName(titulo);
    auto* conteudo = new QWidget;
    auto* corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(0, 0, 0, 0);
    const QPointer<DialogRoute> self(dialogo);
    // The refresh captures this plain pointer. A shared one would be held by the controller's own
    // signal connection, and the controller would keep itself alive for as long as the connection
    // lasted.
    ListaImpressaPAFNFCeController<Registro>* c = controller.get();
    const auto imprimir = [self, controller] {
        // The dialog and the controller are passed as parameters because a coroutine copies those
        // into its frame. Captures would belong to the temporary lambda, which is destroyed at the
        // end of the statement, while the printing is still suspended.
        [](QPointer<DialogRoute> d, std::shared_ptr<ListaImpressaPAFNFCeController<Registro>> lista) -> QCoro::Task<> {
            // Obtained once, before the loop; each retry runs this same work again.
            const std::function<void()> trabalho = lista->imprimir();
            const auto imprimirNoWorker = [trabalho](LoadingDialogController&) { trabalho(); };
            while (d) {
                std::exception_ptr falha;
                try {
                    co_await LoadingDialog::inProgress(d, QStringLiteral("Imprimindo..."), imprimirNoWorker);
                    co_return;
                } catch (...) {
                    // co_await is not allowed inside a catch handler, so the exception is kept and
                    // the question is asked after the block.
                    falha = std::current_exception();
                }
                // The dialog may have been closed during the printing, and then there is nowhere
                // to ask.
                if (!d) co_return;
                const bool denovo = co_await PrinterErrorDialog::askToRetry(d, falha);
                if (!denovo) co_return;
            }
        }(self, controller);
    };
    DefaultDialogOptions opcoes;
    opcoes.title = titulo;
    opcoes.key = titulo;
    opcoes.width = 500;
    opcoes.willHaveIntrinsicsWidth = false;
    opcoes.showCancelButton = false;
    opcoes.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("IMPRIMIR"), QStringLiteral("IMPRIMIR"), imprimir),
        DialogAction::textButton(QStringLiteral("VOLTAR"), QStringLiteral("VOLTAR"), [self] {
            if (self) self->closeRoute();
        })};
    dialogo->setCard(new DefaultDialog(conteudo, opcoes));
    // The order of the tests matters: loading comes first, so a retry shows the spinner even if
    // the earlier error is still set. An error with blank text counts as none and falls through to
    // the records or the empty notice.
    const auto refresh = [dialogo, corpo, c, vazio, mostrar] {
        limpar(corpo);
        if (c->loading()) {
            corpo->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
        } else if (c->error() && !c->error()->trimmed().isEmpty()) {
            falha(corpo, *c->error(), [c] { c->load(); });
        } else if (!c->registros().isEmpty()) {
            mostrar(corpo, c->registros());
        } else {
            QLabel* nada = texto(vazio);
            nada->setStyleSheet(QStringLiteral("color: grey; margin-top: 20px; margin-bottom: 20px;"));
            corpo->addWidget(nada);
        }
        // Found by object name at each refresh, so printing follows the controller's state; when
        // no button has that name the step is skipped.
        if (auto* botao = dialogo->findChild<QAbstractButton*>(QStringLiteral("IMPRIMIR"))) botao->setEnabled(c->podeImprimir());
    };
    // Connected before load(), so the changes it signals reach the body. With the dialog as
    // context, the refresh is no longer called once the dialog is destroyed, which matters because
    // it holds `dialogo` and `corpo` as plain pointers.
    QObject::connect(c, &ObservableStore::changed, dialogo, refresh);
    refresh();
    c->load();
    co_await DialogRoute::launch(dialogo);
}

}  // namespace menu_fiscal_dialogs

namespace MesasAbertasPAFNFCeDialog {
QCoro::Task<> show(QWidget* context) {
    // Spelled out as a std::function because mostrarLista deduces its record type from this
    // argument, and a bare lambda would fail that deduction.
    const menu_fiscal_dialogs::MostrarRegistros<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> mostrar =
        [](QVBoxLayout* corpo, const QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& mesas) {
            // No value is passed to linha(), so these rows have no label on the right.
            for (const RegistroS2MesaContaDeClienteAbertasPAFNFCeDto& mesa : mesas)
                corpo->addWidget(menu_fiscal_dialogs::linha(
                    mesa.numeroDaMesaOuContaClienteDisplay(),
                    QStringLiteral("Abertura: ") + DateTimeExtension::formatted(mesa.dataHoraCriado)));
        };
    co_await menu_fiscal_dialogs::mostrarLista(context, Modular::get<MesasAbertasPAFNFCeController>(),
                                               QStringLiteral("Mesas abertas"), QStringLiteral("Nenhuma mesa aberta."),
                                               mostrar);
}
}  // namespace MesasAbertasPAFNFCeDialog

namespace TransferenciaEntreMesasPAFNFCeDialog {
QCoro::Task<> show(QWidget* context) {
    const menu_fiscal_dialogs::MostrarRegistros<RegistroTransferenciasEntreMesasPAFNFCeDto> mostrar =
        [](QVBoxLayout* corpo, const QList<RegistroTransferenciasEntreMesasPAFNFCeDto>& grupos) {
            for (const RegistroTransferenciasEntreMesasPAFNFCeDto& grupo : grupos) {
                // Each group starts with a rule, the first one included, followed by its title and
                // its items.
                auto* divisor = new QFrame;
                divisor->setFrameShape(QFrame::HLine);
                corpo->addWidget(divisor);
                corpo->addWidget(menu_fiscal_dialogs::texto(grupo.titulo, 14, QFont::Medium));
                // The title joins quantity, unit and product, so 2 of unit UN reads "2 UN" before
                // the description. The decimal places come from the item itself. The amount on the
                // right is the unit price, not multiplied by the quantity.
                for (const RegistroItensTransferenciasEntreMesasPAFNFCeDto& item : grupo.itens)
                    corpo->addWidget(menu_fiscal_dialogs::linha(
                        DoubleExtension::numberFormat(item.quantidade, item.casasDecimaisQuantidade) + QLatin1Char(' ') +
                            item.unidade + QLatin1Char(' ') + item.descricaoProduto,
                        QStringLiteral("Origem: ") + item.mesaContaClienteOrigemDisplay(),
                        DoubleExtension::money(item.valorUnitario)));
            }
        };
    co_await menu_fiscal_dialogs::mostrarLista(context, Modular::get<TransferenciaEntreMesasPAFNFCeController>(),
                                               QStringLiteral("Transferências entre mesas"),
                                               QStringLiteral("Nenhuma transferência entre mesas realizada."), mostrar);
}
}  // namespace TransferenciaEntreMesasPAFNFCeDialog

namespace IdentificacaoPAFNFCeDialog {
// Unlike the lists, this dialog has no spinner and nothing to print: until the data arrives it
// shows the labels with the fields of an empty record.
QCoro::Task<> show(QWidget* context) {
    const std::shared_ptr<IdentificacaoPAFNFCeController> controller = Modular::get<IdentificacaoPAFNFCeController>();
    auto* dialogo = new DialogRoute(context);
    dialogo->setObjectName(QStringLiteral("Identificação do PAF-NFC-e"));
    auto* conteudo = new QWidget;
    auto* corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(0, 0, 0, 0);
    const QPointer<DialogRoute> self(dialogo);
    DefaultDialogOptions opcoes;
    opcoes.title = QStringLiteral("Identificação do PAF-NFC-e");
    opcoes.key = opcoes.title;
    // As wide as the menu's other dialogs: sized to its text it broke the title and every
    // address in two.
    opcoes.width = 500;
    opcoes.willHaveIntrinsicsWidth = false;
    opcoes.showCancelButton = false;
    opcoes.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("VOLTAR"), QStringLiteral("VOLTAR"), [self] {
        if (self) self->closeRoute();
    })};
    dialogo->setCard(new DefaultDialog(conteudo, opcoes));
    IdentificacaoPAFNFCeController* c = controller.get();
    const auto refresh = [corpo, c] {
        namespace m = menu_fiscal_dialogs;
        m::limpar(corpo);
        // Returning here leaves only the message and the retry button, without the labels.
        if (c->error() && !c->error()->trimmed().isEmpty()) {
            m::falha(corpo, *c->error(), [c] { c->load(); });
            return;
        }
        const auto par = [corpo](const QString& rotulo, const QString& valor) {
            // Both parts are escaped because the label is rich text: a company name with "&" or
            // "<" would otherwise be read as markup. The two-argument arg() fills both places in
            // one pass, so a "%2" inside a value stays as typed.
            QLabel* l = m::texto(QStringLiteral("<b>%1</b>%2").arg(rotulo.toHtmlEscaped(), valor.toHtmlEscaped()));
            l->setTextFormat(Qt::RichText);
            // Trimming drops the trailing space but keeps the colon, so the name for "CNPJ: " is
            // "CNPJ:".
            l->setObjectName(rotulo.trimmed());
            corpo->addWidget(l);
        };
        // A default record stands in while the controller has none, so the layout below needs no
        // separate case for missing data.
        const RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto z2 = c->desenvolvedora().value_or(
            RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto());
        const RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto z3 =
            c->aplicativo().value_or(RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto());
        corpo->addWidget(m::texto(QStringLiteral("Empresa desenvolvedora:"), 14, QFont::Medium));
        par(QStringLiteral("CNPJ: "), z2.cpfCnpj);
        par(QStringLiteral("Razão Social: "), z2.razaoSocial);
        par(QStringLiteral("Endereço: "), z2.endereco);
        par(QStringLiteral("Telefone: "), z2.telefone);
        par(QStringLiteral("Contato: "), z2.responsavel);
        // The gap is a layout item without a widget, which is why limpar() tests for one before
        // deleting it.
        corpo->addSpacing(30);
        corpo->addWidget(m::texto(QStringLiteral("Identificação PAF-NFC-e:"), 14, QFont::Medium));
        par(QStringLiteral("Nome: "), z3.nome);
        par(QStringLiteral("Versão: "), z3.versao);
        par(QStringLiteral("Arquitetura de banco de dados: "), z3.arquiteturaBancoDados);
        par(QStringLiteral("Arquitetura de implantação: "), z3.arquiteturaImplantacao);
    };
    QObject::connect(c, &ObservableStore::changed, dialogo, refresh);
    // The refresh after load() draws whatever state the call left, even if it signalled no change;
    // later changes arrive through the connection.
    c->load();
    refresh();
    co_await DialogRoute::launch(dialogo);
    // The controller lives until the dialog has closed.
    (void)controller;
}
}  // namespace IdentificacaoPAFNFCeDialog
