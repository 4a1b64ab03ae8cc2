/*
 * Shows one issued invoice and offers what its status allows: a query when the status is
 * undefined, sharing and cancelling when it is authorised, and just the key otherwise. The buttons
 * start coroutines that call the controller and show their errors in a dialog. The card or the
 * controller may be destroyed while one of them waits, so they hold QPointers to both and test
 * them after waiting.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/components/nota_fiscal_emitida_card.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/components/theme/app_theme.h"

// Builds the card for the status it is given, leaving early once the parts for that status are in
// place. The parameter has been moved from, so the body reads nota_.
NotaFiscalEmitidaCard::NotaFiscalEmitidaCard(DevolucaoFornecedorCadastroController* controller, NotaFiscalDto nota, QWidget* parent)
    : QFrame(parent), controller_(controller), nota_(std::move(nota)) {
    setObjectName(QStringLiteral("NotaFiscalEmitidaCard"));
    // The selector by object name keeps the border off the labels inside, which are QFrames too.
    setStyleSheet(QStringLiteral("#NotaFiscalEmitidaCard { border: 1px solid %1; border-radius: 8px; }").arg(AppTheme::lightGrey().name()));
    const bool cancelada = nota_.situacao == EnumSituacaoNotaFiscal::cancelada;
    const bool indefinida = nota_.situacao == EnumSituacaoNotaFiscal::indefinida;
    const QString erro = AppTheme::error().name();
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(12, 10, 12, 10);
    coluna->setSpacing(8);

    auto* cabecalho = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("NF-e Núm/Série"));
    auto* numero = new QLabel(QStringLiteral("%1/%2").arg(nota_.numero).arg(nota_.serie));
    numero->setObjectName(QStringLiteral("NumeroSerieNFe"));
    QFont negrito = numero->font();
    negrito.setBold(true);
    negrito.setStrikeOut(cancelada);
    numero->setFont(negrito);
    if (cancelada) {
        QFont riscado = rotulo->font();
        riscado.setStrikeOut(true);
        rotulo->setFont(riscado);
        rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(erro));
    }
    // A cancelled invoice has label and number red and struck out; an undefined one has just the
    // number red, with a warning sign beside it.
    if (cancelada || indefinida) numero->setStyleSheet(QStringLiteral("color: %1;").arg(erro));
    cabecalho->addWidget(rotulo);
    cabecalho->addStretch(1);
    if (indefinida) {
        auto* aviso = new QLabel(QStringLiteral("⚠"));
        aviso->setStyleSheet(QStringLiteral("color: %1;").arg(erro));
        cabecalho->addWidget(aviso);
    }
    cabecalho->addWidget(numero);
    coluna->addLayout(cabecalho);

    if (indefinida) {
        auto* caixa = new QLabel(QStringLiteral(
            "A situação da NF-e está indefinida. Recomenda-se consultar a NF-e para verificar a situação atual."));
        caixa->setWordWrap(true);
        caixa->setAlignment(Qt::AlignCenter);
        caixa->setStyleSheet(QStringLiteral("color: %1; background: rgba(244, 67, 54, 26); border-radius: 12px; padding: 8px; font-size: 12px;")
                                 .arg(erro));
        coluna->addWidget(caixa);
        // The local variable hides the method of the same name, so the lambda needs this-> to call
        // the coroutine. The same holds for compartilhar and cancelar below.
        auto* consultar = new ButtonWidget([this] { this->consultar(); }, QStringLiteral("Consultar NF-e"));
        consultar->setObjectName(QStringLiteral("BtnConsultarNFe"));
        coluna->addWidget(consultar);
        return;
    }
    coluna->addWidget(new QLabel(QStringLiteral("Chave de acesso:")));
    auto* chave = new QLabel(chaveEmGrupos(nota_.chaveAcesso));
    chave->setObjectName(QStringLiteral("ChaveAcessoNFe"));
    chave->setWordWrap(true);
    chave->setAlignment(Qt::AlignCenter);
    chave->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont forte = chave->font();
    forte.setBold(true);
    chave->setFont(forte);
    coluna->addWidget(chave);
    // Past this point the invoice is authorised. For other statuses acoes_ is not created, which
    // resizeEvent tests for.
    if (nota_.situacao != EnumSituacaoNotaFiscal::autorizada) return;
    // A plain QBoxLayout, because its direction is switched later by resizeEvent.
    acoes_ = new QBoxLayout(QBoxLayout::LeftToRight);
    ButtonWidgetOptions texto;
    texto.style = ButtonDefaultStyle::Transparent;
    auto* compartilhar = new ButtonWidget([this] { this->compartilhar(); }, QStringLiteral("Compartilhar"), texto);
    compartilhar->setObjectName(QStringLiteral("BtnCompartilharNFe"));
    ButtonWidgetOptions contornoDeErro;
    contornoDeErro.outline = AppTheme::error();
    auto* cancelar = new ButtonWidget([this] { this->cancelar(); }, QStringLiteral("Cancelar"), contornoDeErro);
    cancelar->setObjectName(QStringLiteral("BtnCancelarNFe"));
    acoes_->addWidget(compartilhar);
    acoes_->addStretch(1);
    acoes_->addWidget(cancelar);
    coluna->addLayout(acoes_);
    compartilhar_ = compartilhar;
    cancelar_ = cancelar;
}

// Puts the two buttons side by side if they fit, else one above the other. With hints of 120 and
// 100 and a spacing of 6 they need 226; the side margins add 24, so a card of 250 keeps them in a
// row and one of 249 stacks them. A negative spacing counts as 0.
void NotaFiscalEmitidaCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (!acoes_) return;
    const int lado = compartilhar_->sizeHint().width() + std::max(0, acoes_->spacing()) + cancelar_->sizeHint().width();
    const QMargins margens = layout()->contentsMargins();
    const bool cabem = width() - margens.left() - margens.right() >= lado;
    acoes_->setDirection(cabem ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Splits the key into groups of four for reading, and gives the word-wrapped label places to
// break. A key of 44 digits gives 11 groups; "123456" gives "1234 56", and an empty key stays
// empty.
QString NotaFiscalEmitidaCard::chaveEmGrupos(const QString& chave) {
    QStringList grupos;
    for (qsizetype i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    return grupos.join(u' ');
}

// The pointers and the window are taken into locals before the wait, since members cannot be read
// once the card is gone. An error is shown just while the card still exists.
QCoro::Task<> NotaFiscalEmitidaCard::consultar() {
    QPointer<NotaFiscalEmitidaCard> self(this);
    QPointer<DevolucaoFornecedorCadastroController> c = controller_;
    if (!c) co_return;
    QWidget* tela = window();
    try {
        co_await c->consultarNotaFiscal(tela, nota_);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(tela, e);
    }
}

QCoro::Task<> NotaFiscalEmitidaCard::compartilhar() {
    QPointer<NotaFiscalEmitidaCard> self(this);
    QPointer<DevolucaoFornecedorCadastroController> c = controller_;
    if (!c) co_return;
    try {
        const std::optional<SharePluginResponse> resposta = co_await c->compartilharNotaFiscal(nota_);
        // The file notice needs a living card, an answer in SO mode and a text that is not blank;
        // other outcomes end silently.
        if (self && resposta && resposta->mode == EnumSharingMode::SO && !resposta->text.trimmed().isEmpty())
            SnackBarOpenFile::show(this, resposta->text);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(this, e);
    }
}

QCoro::Task<> NotaFiscalEmitidaCard::cancelar() {
    QPointer<NotaFiscalEmitidaCard> self(this);
    QPointer<DevolucaoFornecedorCadastroController> c = controller_;
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("CANCELAR");
    opcoes.textCancelButton = QStringLiteral("VOLTAR");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Cancelar NF-e?"), opcoes);
    // The question may stay open for long, so card and controller are tested before members are
    // used. Declining ends here with nothing changed.
    if (!self || !c || !confirmado) co_return;
    QWidget* tela = window();
    // A copy for the flow below, which captures it and the controller pointer instead of this, so
    // cancelling does not depend on the card staying alive.
    const NotaFiscalDto nota = nota_;
    try {
        // The captures live in the function object, not in the coroutine's frame, so that object
        // has to outlast the run; it is moved into whileAwaiting for this.
        std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [c, nota](LoadingDialogController&) -> QCoro::Task<> {
            if (c) co_await c->cancelarNFe(nota);
        };
        co_await LoadingDialog::whileAwaiting(tela, QStringLiteral("Cancelando nota fiscal..."), std::move(fluxo));
    } catch (const std::exception& e) {
        ErrorDialog::show(tela, e);
    }
}
