/*
 * Shows the Pix charges of a sale one at a time, with code, amount and state, and closes with a
 * status that tells how it ended. `show` builds the widgets and the controller; each `changed`
 * signal then leads to `atualizar`, which redraws from the controller's state, while buttons and
 * keys act on the controller. A shared `Tela` links them and is kept alive by the handlers and
 * coroutines that hold it. The route and the controller are watched through pointers that turn
 * null on destruction, so code that resumes after a wait tests them again.
 */
#include "app/modules/integracoes/conta_digital/components/qr_code_pix_conta_digital_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/modules/integracoes/conta_digital/components/qr_code_pix_conta_digital_opcoes_de_continuacao_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/paginas_deslizantes.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/qr_code_pixmap.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace qr_code_pix_conta_digital_dialog {
namespace {

using Status = EnumStatusContaDigitalConbranca;
using Resultado = EnumStatusQrCodePixContaDigitalDialog;
using Argumentos = QrCodePixContaDigitalDialog::Argumentos;

// Wrapping matters because the content area has a fixed width of 320, and a long error message
// must break into lines to fit it.
QLabel* rotulo(const QString& chave, const QString& estilo = {}) {
    auto* label = new QLabel;
    label->setObjectName(chave);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    if (!estilo.isEmpty()) label->setStyleSheet(estilo);
    return label;
}

// A picture of its own size, whichever picture it is given later.
QLabel* imagem(const QString& chave, int lado, const QPixmap& pixmap = {}) {
    auto* label = new QLabel;
    label->setObjectName(chave);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(lado, lado);
    if (!pixmap.isNull()) label->setPixmap(pixmap);
    return label;
}

// Without a focus policy the button is taken by neither Tab nor a click, so a later Space or Enter
// cannot press it by accident.
QPushButton* botaoLink(const QString& texto, const QString& chave, const QPixmap& icone) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(chave);
    botao->setFlat(true);
    botao->setIcon(icone);
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

// What the dialog shows and the controller behind it, for the handlers that outlive a call.
struct Tela {
    Argumentos argumentos;
    // These are not owned: each turns null when its object is destroyed, which may happen while a
    // coroutine is waiting.
    QPointer<DialogRoute> route;
    QPointer<QrCodePixContaDigitalController> controller;
    QPointer<QWidget> contexto;

    // Plain pointers to widgets that belong to the dialog. They may be used only while it exists,
    // which is why callers test the route or the controller first.
    QStackedWidget* pilha = nullptr;
    QWidget* carregando = nullptr;
    QWidget* erro = nullptr;
    QLabel* erroMensagem = nullptr;
    // The charges' row: the active one's page, and a picture of the one it replaced while the
    // page slides in over it.
    PaginasDeslizantes* cobrancas = nullptr;
    QLabel* cobrancaAnterior = nullptr;
    QWidget* pagina = nullptr;
    // Index of the charge on the page, or -1 before the first drawing, so that the first charge
    // appears without sliding in.
    int cobrancaDesenhada = -1;
    QLabel* qrCode = nullptr;
    QLabel* pago = nullptr;
    QLabel* expirado = nullptr;
    // This button, its "copied" label and the print button exist only outside self-service and
    // stay null there.
    QPushButton* copiar = nullptr;
    QLabel* copiado = nullptr;
    QPushButton* imprimir = nullptr;
    QLabel* valor = nullptr;
    QLabel* contagem = nullptr;
    QLabel* situacao = nullptr;
    // Null in self-service, where the dialog has no button to skip the Pix.
    QPushButton* pular = nullptr;
    QPointer<QAbstractButton> cancelar;
    QPointer<QAbstractButton> tentarNovamente;
    QPointer<QAbstractButton> gerarNovo;
    QPointer<QAbstractButton> proximo;
    // The payload the code was last drawn for, kept so that the picture is made again only when
    // the payload changes.
    QString payloadDesenhado;

    bool aberto() const { return route && !route->isClosed(); }
    // True only when no charge exists: an error that comes later, with charges already held,
    // leaves their page on show. The controller must be alive.
    bool erroNaCriacao() const { return controller->isError() && controller->contaDigitalCobrancasStore().isEmpty(); }
    // Does nothing once the route is closed or gone, so a late call from a coroutine does no harm.
    // The status travels as an int, and `show` turns it back.
    void fechar(Resultado resultado) {
        if (aberto()) route->closeRoute(QVariant(static_cast<int>(resultado)));
    }
};

// Sets the widgets from the controller's present state, so it can be run at any time and as often
// as needed. The controller must be alive, which the callers see to.
void atualizar(Tela& t) {
    QrCodePixContaDigitalController& c = *t.controller;
    const bool carregando = c.isLoading();
    const bool erroNaCriacao = !carregando && t.erroNaCriacao();
    // Exactly one of loading, creation error and pages holds, and loading comes first: during a
    // retry the spinner shows even if the old error is still set.
    const bool paginas = !carregando && !erroNaCriacao;
    const bool balcao = !t.argumentos.isAutoatendimento;
    t.pilha->setCurrentWidget(carregando ? t.carregando : erroNaCriacao ? t.erro : t.cobrancas);
    t.erroMensagem->setText(c.mensagemError());

    const QString primaria = AppTheme::current().colors().primary.name();
    const QString cinza = AppTheme::lightGrey().name();
    // Enabling and colour go together here, because a colour set by style sheet would otherwise
    // stay the same on a disabled button.
    const auto tingir = [&](QAbstractButton* botao, bool ativo) {
        botao->setEnabled(ativo);
        botao->setStyleSheet(QStringLiteral("color: %1;").arg(ativo ? primaria : cinza));
    };
    if (t.pular) {
        t.pular->setVisible(!carregando);
        tingir(t.pular, c.podePularPix());
    }
    t.cancelar->setVisible(!carregando);
    t.cancelar->setText(c.isCanceling() ? QStringLiteral("CANCELANDO...") : QStringLiteral("CANCELAR"));
    // After a failed creation this button only closes the dialog, so it stays enabled whatever the
    // controller says about cancelling.
    if (erroNaCriacao) tingir(t.cancelar, true);
    else tingir(t.cancelar, c.podeCancelar() && !c.isCanceling());
    // At most one of the next three shows at a time: retry after a failed creation, a new code for
    // an expired one, and going on otherwise. In self-service the last is never shown.
    t.tentarNovamente->setVisible(erroNaCriacao);
    t.gerarNovo->setVisible(paginas && c.qrCodeExpirado());
    tingir(t.gerarNovo, !c.isCanceling());
    t.proximo->setVisible(paginas && !c.qrCodeExpirado() && balcao);
    t.proximo->setText(c.isUltimaCobranca() ? QStringLiteral("FINALIZAR") : QStringLiteral("PRÓXIMO"));
    tingir(t.proximo, c.podeIrParaProximaCobranca());

    const ContaDigitalCobrancaStore* ativa = c.cobrancaAtiva();
    // The page is left as it was while it is hidden or there is no active charge to draw.
    if (!paginas || !ativa) return;
    // A single page serves all charges, so the old charge has to be photographed here, before the
    // lines below put the new one's data into the same widgets.
    if (t.cobrancaDesenhada >= 0 && t.cobrancaDesenhada != c.currentIndex()) {
        // Drawn without a background of its own, so the picture sits on the dialog's like the page.
        const qreal escala = t.pagina->devicePixelRatioF();
        // The picture is made in device pixels: at a ratio of 2, a page 320 wide is drawn into 640
        // pixels and, with the ratio set on the pixmap, still shows as 320.
        QPixmap foto(t.pagina->size() * escala);
        foto.setDevicePixelRatio(escala);
        foto.fill(Qt::transparent);
        t.pagina->render(&foto, QPoint(), QRegion(), QWidget::DrawChildren);
        t.cobrancaAnterior->setPixmap(foto);
        // The picture is made current first, so the slide starts from the old charge and ends on
        // the live page.
        t.cobrancas->setCurrentWidget(t.cobrancaAnterior);
        t.cobrancas->deslizarPara(t.cobrancas->indexOf(t.pagina));
    }
    t.cobrancaDesenhada = c.currentIndex();
    // Compared by payload and not by index, so a new code for the same charge is drawn as well,
    // without a slide.
    if (t.payloadDesenhado != ativa->pixQrcode()) {
        t.payloadDesenhado = ativa->pixQrcode();
        t.qrCode->setPixmap(QrCodePixmap::draw(t.payloadDesenhado, 220));
    }
    t.qrCode->setVisible(ativa->status() == Status::pendente);
    t.pago->setVisible(ativa->status() == Status::pago);
    t.expirado->setVisible(c.qrCodeExpirado());
    // The two widgets take turns: the label replaces the button while the controller's `copied`
    // flag is set.
    if (balcao) {
        t.copiar->setVisible(!c.copied());
        t.copiado->setVisible(c.copied());
    }
    t.valor->setText(DoubleExtension::money(ativa->valorCobrado()));
    const qsizetype total = c.contaDigitalCobrancasStore().size();
    // A single charge needs no count. The index starts at zero, so index 0 of 3 reads "Pagamento
    // 1/3".
    t.contagem->setVisible(total > 1);
    t.contagem->setText(QStringLiteral("Pagamento %1/%2").arg(c.currentIndex() + 1).arg(total));
    // Expiry is tested before payment and takes precedence.
    if (c.qrCodeExpirado()) {
        t.situacao->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::error().name()));
        t.situacao->setText(QStringLiteral("QR Code expirado"));
    } else if (ativa->status() == Status::pago) {
        // Clears the red that an expired code may have left on this label.
        t.situacao->setStyleSheet(QString());
        t.situacao->setText((c.isUltimaCobranca() ? QStringLiteral("Finalizando") : QStringLiteral("Próxima")) +
                            QStringLiteral(" em %1 segundos").arg(c.segundosRestantesProximaCobranca()));
    } else {
        t.situacao->clear();
    }
}

// The cancel button's routine, and the kiosk's answer to a failed status query.
QCoro::Task<> cancelar(std::shared_ptr<Tela> t) {
    // The state is held by value, so it lasts through the waits below even if the dialog goes
    // away.
    if (!t->aberto() || !t->controller) co_return;
    // The failure is kept and dealt with after the catch, because the language does not allow
    // `co_await` inside a handler and the warning below has to be awaited.
    std::exception_ptr falha;
    QString pilhaDeChamadas;
    try {
        QCoro::Task<> cancelamento = t->controller->cancelarCobrancasPendentes();
        co_await std::move(cancelamento);
    } catch (...) {
        falha = std::current_exception();
    }
    // The controller may have been destroyed during the wait, and everything below needs it.
    if (!t->controller) co_return;
    if (falha && t->aberto()) {
        QString texto;
        // Rethrown only to reach its text and to log it; the stored pointer is still there for the
        // details button.
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception& e) {
            texto = ErrorDialog::textOf(e);
            Logger::saveLogFile(e, QString(), true);
        }
        QPointer<QWidget> contexto = t->route.data();
        // The button is pressed at some later time, so it holds the failure itself and a watched
        // pointer to the dialog instead of relying on this function's variables.
        DialogAction detalhes = DialogAction::textButton(QStringLiteral("DETALHES"), QStringLiteral("btn detalhes erro pix"),
                                                         [contexto, falha] {
                                                             if (contexto) ErrorDialog::show(contexto, falha);
                                                         });
        RouteResult aviso = ErrorDialog::show(t->route, AppException(QStringLiteral("Erro ao tentar cancelar o Pix.")),
                                              texto, detalhes);
        // Waits until the user has closed the warning; otherwise the dialog under it would close
        // at once.
        co_await aviso;
        if (!t->controller) co_return;
    }
    // Reset after success and failure alike, since the cancel button is disabled and reads
    // "CANCELANDO..." while it is set.
    t->controller->setIsCanceling(false);
    const QList<ContaDigitalCobrancaStore*>& cobrancas = t->controller->contaDigitalCobrancasStore();
    const bool algumaNaoPaga = std::any_of(cobrancas.begin(), cobrancas.end(),
                                           [](const ContaDigitalCobrancaStore* c) { return c->status() != Status::pago; });
    t->fechar(algumaNaoPaga ? Resultado::pendente : Resultado::cancelada);
}

// A failure is logged even if the dialog was closed meanwhile, but shown only while it is open.
// After a success there is nothing to do here, as the drawing follows the controller's signal.
QCoro::Task<> gerarNovoQrCode(std::shared_ptr<Tela> t) {
    if (!t->controller) co_return;
    std::exception_ptr falha;
    try {
        QCoro::Task<> novo = t->controller->gerarNovoQrCode(t->route);
        co_await std::move(novo);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!falha) co_return;
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e, QString(), true);
        if (t->aberto())
            ErrorDialog::show(t->route, AppException(QStringLiteral("Não foi possível cancelar o QR Code expirado. Tente "
                                                                    "novamente.\n") +
                                                     ErrorDialog::textOf(e)));
    }
}

// The click handler that starts this returns at the first wait; the copy of `t` held here keeps
// the state alive until the retry ends.
QCoro::Task<> tentarNovamente(std::shared_ptr<Tela> t) {
    if (!t->controller) co_return;
    QCoro::Task<> criacao = t->controller->tentarNovamente(t->route);
    co_await std::move(criacao);
}

// Puts the payload of the active charge on the clipboard and sets a flag that `atualizar` shows as
// "copied" for two seconds. The payload is the same text the code is drawn from.
void copiar(const std::shared_ptr<Tela>& t) {
    const ContaDigitalCobrancaStore* ativa = t->controller ? t->controller->cobrancaAtiva() : nullptr;
    if (!ativa) return;
    QGuiApplication::clipboard()->setText(ativa->pixQrcode());
    t->controller->setCopied(true);
    QPointer<QrCodePixContaDigitalController> controller = t->controller;
    // The timer is tied to the controller and tests it again, since the dialog can close within
    // the two seconds.
    AppTimer::singleShot(2000, controller, [controller] {
        if (controller) controller->setCopied(false);
    });
}

void imprimir(const std::shared_ptr<Tela>& t) {
    const ContaDigitalCobrancaStore* ativa = t->controller ? t->controller->cobrancaAtiva() : nullptr;
    // Printing is optional: without a function for it in the arguments the button does nothing.
    if (!ativa || !t->argumentos.imprimir) return;
    // All values are copied here, before the job leaves the user-interface thread, so the job
    // touches neither the controller nor a widget. The page number starts at 1, as in the count on
    // the screen.
    std::function<void()> trabalho = [imprimir = t->argumentos.imprimir, payload = ativa->pixQrcode(),
                                      total = static_cast<int>(t->controller->contaDigitalCobrancasStore().size()),
                                      pagina = t->controller->currentIndex() + 1,
                                      valor = DoubleExtension::money(ativa->valorCobrado())] {
        imprimir(payload, total, pagina, valor);
    };
    // The route is held by a watched pointer, because printing may end after the dialog is gone;
    // the failure is then not shown.
    OffUiThread::run(t->route, std::move(trabalho), [route = t->route](std::exception_ptr falha) {
        if (falha && route) ErrorDialog::show(route, falha);
    });
}

// Builds the one page that all charges share; `atualizar` fills it. Both parameters are the same
// state: the reference is for setting its fields, the shared pointer for the click handlers, which
// keep it until the page is destroyed. The state does not own the page, so they do not keep each
// other alive.
QWidget* paginaDaCobranca(Tela& t, const std::shared_ptr<Tela>& compartilhada) {
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(4);
    t.qrCode = imagem(QStringLiteral("PixContaDigitalQrCode"), 220);
    t.pago = imagem(QStringLiteral("PixContaDigitalPago"), 160, AppIcons::checkCircle(160, AppTheme::success()));
    t.expirado = imagem(QStringLiteral("PixContaDigitalExpirado"), 160, AppIcons::errorOutline(160, AppTheme::error()));
    // The code is 220 high and the two icons 160. A fixed height of 224 holds any of them, so the
    // amount below does not move when one replaces another.
    auto* area = new QWidget;
    area->setFixedHeight(224);
    auto* camadas = new QVBoxLayout(area);
    camadas->setContentsMargins(0, 0, 0, 0);
    for (QLabel* camada : {t.qrCode, t.pago, t.expirado}) camadas->addWidget(camada, 0, Qt::AlignCenter);
    coluna->addWidget(area);
    if (!t.argumentos.isAutoatendimento) {
        const QColor primaria = AppTheme::current().colors().primary;
        t.copiar = botaoLink(QStringLiteral("Pix Copia e Cola"), QStringLiteral("btn copiar pix conta digital"),
                             AppIcons::contentCopy(18, primaria));
        QObject::connect(t.copiar, &QPushButton::clicked, pagina, [compartilhada] { copiar(compartilhada); });
        t.copiado = rotulo(QStringLiteral("PixContaDigitalCodigoCopiado"),
                           QStringLiteral("color: %1;").arg(AppTheme::success().name()));
        t.copiado->setText(QStringLiteral("✓ Código copiado!"));
        // As tall as the button it replaces, so the print button below stays in place when the two
        // are swapped.
        t.copiado->setMinimumHeight(t.copiar->sizeHint().height());
        t.imprimir = botaoLink(QStringLiteral("Imprimir QR Code"), QStringLiteral("btn imprimir pix conta digital"),
                               AppIcons::printer(18, primaria));
        QObject::connect(t.imprimir, &QPushButton::clicked, pagina, [compartilhada] { imprimir(compartilhada); });
        coluna->addWidget(t.copiar, 0, Qt::AlignHCenter);
        coluna->addWidget(t.copiado, 0, Qt::AlignHCenter);
        coluna->addWidget(t.imprimir, 0, Qt::AlignHCenter);
    }
    t.valor = rotulo(QStringLiteral("PixContaDigitalValor"), QStringLiteral("font-size: 25pt; font-weight: 600;"));
    t.contagem = rotulo(QStringLiteral("PixContaDigitalPagina"), QStringLiteral("font-size: 9pt;"));
    t.situacao = rotulo(QStringLiteral("PixContaDigitalSituacao"));
    coluna->addWidget(t.valor);
    coluna->addWidget(t.contagem);
    coluna->addWidget(t.situacao);
    coluna->addStretch();
    return pagina;
}

// The stretches above and below centre the block. The message is left empty here, because its text
// comes from the controller each time `atualizar` runs.
QWidget* erroDaCriacao(Tela& t) {
    auto* erro = new QWidget;
    auto* coluna = new QVBoxLayout(erro);
    coluna->addStretch();
    coluna->addWidget(imagem(QStringLiteral("PixContaDigitalErroIcone"), 72, AppIcons::errorOutline(72, AppTheme::error())));
    QLabel* titulo = rotulo(QStringLiteral("PixContaDigitalErroTitulo"), QStringLiteral("font-size: 14pt; font-weight: 600;"));
    titulo->setText(QStringLiteral("Erro ao gerar QR Code"));
    coluna->addWidget(titulo);
    t.erroMensagem = rotulo(QStringLiteral("PixContaDigitalErroMensagem"));
    coluna->addWidget(t.erroMensagem);
    coluna->addStretch();
    return erro;
}

}  // namespace
}  // namespace qr_code_pix_conta_digital_dialog

namespace qcdd = qr_code_pix_conta_digital_dialog;

// Builds everything, opens the dialog, starts the controller and then waits for the route to
// close. The arguments move into the shared state, where the handlers find them after this
// function has been suspended.
QCoro::Task<EnumStatusQrCodePixContaDigitalDialog> QrCodePixContaDigitalDialog::show(QWidget* context,
                                                                                     Argumentos argumentos) {
    auto t = std::make_shared<qcdd::Tela>();
    t->argumentos = std::move(argumentos);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("QrCodePixContaDigitalDialog"));
    t->route = route;
    // The controller keeps this function, and through the weak pointer it does so without keeping
    // the state alive. Once the state is gone, cancelling from there does nothing.
    std::weak_ptr<qcdd::Tela> fraca = t;
    QrCodePixContaDigitalController::Cancelamento cancelamento = [fraca]() -> QCoro::Task<> {
        if (std::shared_ptr<qcdd::Tela> tela = fraca.lock()) {
            QCoro::Task<> rotina = qcdd::cancelar(tela);
            co_await std::move(rotina);
        }
    };
    t->controller = new QrCodePixContaDigitalController(t->argumentos.isAutoatendimento, std::move(cancelamento),
                                                        t->argumentos.token, t->argumentos.venda,
                                                        t->argumentos.dependencias, route);

    t->pilha = new QStackedWidget;
    t->pilha->setObjectName(QStringLiteral("PixContaDigitalConteudo"));
    t->carregando = new QWidget;
    auto* centro = new QVBoxLayout(t->carregando);
    centro->addWidget(new CircularProgressIndicator(40, 4.0), 0, Qt::AlignCenter);
    t->erro = qcdd::erroDaCriacao(*t);
    t->pagina = qcdd::paginaDaCobranca(*t, t);
    t->cobrancaAnterior = new QLabel;
    t->cobrancas = new PaginasDeslizantes(QrCodePixContaDigitalDialog::kDeslizeMs);
    t->cobrancas->setObjectName(QStringLiteral("PixContaDigitalCobrancas"));
    // The picture of the old charge comes before the page in the row, which sets the direction of
    // the slide.
    t->cobrancas->addWidget(t->cobrancaAnterior);
    t->cobrancas->addWidget(t->pagina);
    t->cobrancas->setCurrentWidget(t->pagina);
    for (QWidget* w : {t->carregando, t->erro, static_cast<QWidget*>(t->cobrancas)}) t->pilha->addWidget(w);
    // Without a context or a window to measure, landscape is assumed.
    const bool paisagem = !context || !context->window() || context->window()->width() > context->window()->height();
    const bool quiosque = t->argumentos.isAutoatendimento;
    // The size is fixed so that the dialog does not jump between spinner, error and charge. In a
    // window of 1280 by 800 the content is 320 by 360, or 320 by 280 in self-service; in a
    // portrait window it is 380 or 300 high.
    t->pilha->setFixedSize(320, paisagem ? (quiosque ? 280 : 360) : (quiosque ? 300 : 380));

    // The actions sit at both ends of their row: cancelling on the left, going on on the right.
    const auto acao = [](const QString& texto, const QString& chave) {
        auto* botao = new DialogTextButton(texto);
        botao->setObjectName(chave);
        botao->setFocusPolicy(Qt::NoFocus);
        return botao;
    };
    t->cancelar = acao(QStringLiteral("CANCELAR"), QStringLiteral("btn cancelar pix conta digital"));
    t->tentarNovamente = acao(QStringLiteral("TENTAR NOVAMENTE"), QStringLiteral("btn tentar novamente pix conta digital"));
    t->gerarNovo = acao(QStringLiteral("GERAR NOVO QR CODE"), QStringLiteral("btn gerar novo qr code"));
    t->proximo = acao(QStringLiteral("PRÓXIMO"), QStringLiteral("btn proxima cobranca pix"));
    QObject::connect(t->cancelar, &QAbstractButton::clicked, route, [t] {
        // With no charge made there is nothing to cancel, so the dialog just closes with the error
        // status. Otherwise the routine runs on by itself, holding its own copy of the state.
        if (t->erroNaCriacao()) {
            t->fechar(qcdd::Resultado::erro);
            return;
        }
        if (t->cancelar) t->cancelar->clearFocus();
        qcdd::cancelar(t);
    });
    QObject::connect(t->tentarNovamente, &QAbstractButton::clicked, route, [t] { qcdd::tentarNovamente(t); });
    QObject::connect(t->gerarNovo, &QAbstractButton::clicked, route, [t] { qcdd::gerarNovoQrCode(t); });
    QObject::connect(t->proximo, &QAbstractButton::clicked, route, [t] {
        if (t->controller) t->controller->advancePage(t->route);
    });
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(t->pilha);
    auto* acoes = new QHBoxLayout;
    acoes->addWidget(t->cancelar);
    acoes->addStretch(1);
    for (QAbstractButton* botao : {t->tentarNovamente.data(), t->gerarNovo.data(), t->proximo.data()}) acoes->addWidget(botao);
    coluna->addLayout(acoes);

    DefaultDialogOptions options;
    options.title = QStringLiteral("Pix");
    // The dialog's own buttons are turned off because the row built above takes their place.
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{};
    options.scrollable = false;
    if (!quiosque) {
        t->pular = new QPushButton(QStringLiteral("PULAR"));
        t->pular->setObjectName(QStringLiteral("btn pular pix"));
        t->pular->setFlat(true);
        t->pular->setFocusPolicy(Qt::NoFocus);
        QObject::connect(t->pular, &QPushButton::clicked, route, [t] {
            // Asked again at the click, since the button shows the answer from the last drawing.
            if (t->controller && t->controller->podePularPix())
                QrCodePixContaDigitalOpcoesDeContinuacaoDialog::show(t->route, t->controller,
                                                                     t->argumentos.possuiPagamentoIntegrado);
        });
        options.titleActions = {t->pular};
    }
    // True means the key was dealt with, even when no button could be pressed, so the function
    // keys named here go no further.
    options.onKey = [t](QKeyEvent* event) {
        // A key works only when its button is visible and enabled, so the keyboard cannot do what
        // the mouse could not.
        const auto pressionar = [](QAbstractButton* botao) {
            if (botao && botao->isVisible() && botao->isEnabled()) botao->click();
        };
        switch (event->key()) {
            case Qt::Key_F8: pressionar(t->cancelar); return true;
            case Qt::Key_F9:
                // F9 goes to the next charge and F10 finishes. One button serves both, and its
                // text tells them apart, so the labels here must match those set in `atualizar`.
                if (t->proximo && t->proximo->text() == QStringLiteral("PRÓXIMO")) pressionar(t->proximo);
                return true;
            case Qt::Key_F10:
                pressionar(t->tentarNovamente);
                pressionar(t->gerarNovo);
                if (t->proximo && t->proximo->text() == QStringLiteral("FINALIZAR")) pressionar(t->proximo);
                return true;
            // Swallowed so that Escape does not close the dialog while a charge may still be open.
            case Qt::Key_Escape: return true;
            default: return false;
        }
    };
    auto* frame = new DefaultDialog(new PopScopeWidget(conteudo, false), options);
    route->setCard(frame);

    // Both signals are connected before the controller starts loading, so a change or a close
    // during the load is not missed.
    QObject::connect(t->controller, &QrCodePixContaDigitalController::changed, route, [t] {
        if (t->controller) qcdd::atualizar(*t);
    });
    QObject::connect(t->controller, &QrCodePixContaDigitalController::fechar, route,
                     [t](EnumStatusQrCodePixContaDigitalDialog resultado) { t->fechar(resultado); });
    // Draws once by hand, because no signal has come yet and the dialog would otherwise open with
    // its widgets in their initial state.
    qcdd::atualizar(*t);
    RouteResult resposta = DialogRoute::launch(route);
    // The dialog is launched before the load begins, so there is a route to close if the
    // controller ends at once.
    t->controller->load(route);
    const RouteAnswer fim = co_await resposta;
    // A route closed without a value was not closed through `Tela::fechar`, and is reported as
    // interrupted.
    if (!fim || !fim->isValid()) co_return EnumStatusQrCodePixContaDigitalDialog::interrompida;
    co_return static_cast<EnumStatusQrCodePixContaDigitalDialog>(fim->toInt());
}
