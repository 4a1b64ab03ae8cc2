/*
 * Shows the dialog for registering a new product and answers the stored record, or nothing when it
 * is cancelled. It builds the form, launches the route, fills in the base values and then waits
 * for the route's answer. Picks and photos go to the controller at once and are copied back into
 * the fields; typed text reaches the product only when the form is saved. The coroutines hold the
 * controller strongly and the dialog's state weakly, because the route may be gone by the time
 * they resume.
 */
#include "app/modules/produto/cadastro/simplificado/produto_cadastro_simplificado_dialog.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/simplificado/produto_cadastro_simplificado_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/currency_input_formatter.h"
#include "pkg_utils/validators/input_validator.h"

namespace produto_cadastro_simplificado_dialog {

using Controller = std::shared_ptr<ProdutoCadastroSimplificadoController>;

// The price as typed: blank is 0; "1.250,00" is 1250.
std::optional<double> precoDigitado(const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) return 0.0;
    try {
        // The dots are removed as thousands separators before the conversion. A text that does not
        // convert ends as nullopt, which the price field's validator turns into its error message.
        return StringExtension::convertToDouble(QString(limpo).remove(QLatin1Char('.')));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The thumbnail: a press records where, its release opens the menu there.
class Foto : public FotoProdutoWidget {
public:
    // The two functions keep the thumbnail independent of the dialog: one tells whether a save is
    // running, the other opens the menu at a screen position.
    Foto(FotoProdutoController* controller, std::function<bool()> ocupado, std::function<void(QPoint)> menu)
        : FotoProdutoWidget(controller, 160, 160), ocupado_(std::move(ocupado)), menu_(std::move(menu)) {
        setObjectName(QStringLiteral("Foto produto"));
        setToolTip(QStringLiteral("Alterar imagem do produto."));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The position is kept here because the release handler ignores its own event. Both handlers
    // ask again whether a save is running, as one may begin or end between press and release. The
    // base class's handlers are not called.
    void mousePressEvent(QMouseEvent* evento) override {
        if (!ocupado_()) tapPosition_ = evento->globalPosition().toPoint();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!ocupado_()) menu_(tapPosition_);
    }

private:
    std::function<bool()> ocupado_;
    std::function<void(QPoint)> menu_;
    QPoint tapPosition_;
};

// Everything the dialog's actions reach; owned by the route, released with it.
struct Estado : QObject {
    Controller controller;
    // Becomes null when the route is destroyed, so code that resumes after an await has to test it
    // before using it.
    QPointer<DialogRoute> route;
    // Plain pointers to objects that Qt parents own. They are null until montar sets them, so the
    // methods below must not run before the form is built.
    FotoProdutoController* foto = nullptr;
    QStackedWidget* corpo = nullptr;
    FormWidget* form = nullptr;
    TextFormFieldWidget* descricao = nullptr;
    TextFormFieldWidget* detalhada = nullptr;
    BuscaWidget* unidade = nullptr;
    BuscaWidget* grupo = nullptr;
    BuscaWidget* subgrupo = nullptr;
    TextFormFieldWidget* preco = nullptr;
    QProgressBar* progresso = nullptr;
    QList<DialogAction> acoes;

    // Copies the product's choices into the search fields. It has to run after each pick or
    // clearing, because the fields do not follow the store by themselves; whether a subgroup may
    // be chosen is worked out again at the end.
    void updateTextControllers() {
        const ProdutoStore& p = *controller->produto();
        unidade->setText(p.prodUnidade() ? p.prodUnidade()->descricao() : QString());
        grupo->setText(p.prodGrupo() ? p.prodGrupo()->descricao() : QString());
        subgrupo->setText(p.prodSubgrupo() ? p.prodSubgrupo()->descricao() : QString());
        refletir();
    }

    // A group with a blank description counts as no group, the same rule the controller applies to
    // the base product.
    bool temGrupo() const { return !controller->produto()->prodGrupo()->descricao().isEmpty(); }

    // The flags as they stand now: the form or the spinner, what is enabled.
    void refletir() {
        const bool salvando = controller->loading();
        // Page 0 is the spinner and page 1 the form, in the order montar adds them to the stack.
        corpo->setCurrentIndex(controller->loadingForm() ? 0 : 1);
        progresso->setVisible(salvando);
        for (TextFormFieldWidget* campo : {descricao, detalhada, preco}) campo->setFieldEnabled(!salvando);
        subgrupo->setFieldEnabled(temGrupo());
        for (const DialogAction& acao : acoes)
            if (acao.button()) acao.button()->setEnabled(!salvando);
    }
};

// Runs one of the controller's pickers, given as a member pointer. The callbacks that start it do
// not await the task, so an exception has to be shown here or nobody would see it. Holding c by
// value keeps the controller alive while the picker is open, even if the dialog goes.
QCoro::Task<> escolher(QPointer<Estado> estado, Controller c, QCoro::Task<> (ProdutoCadastroSimplificadoController::*acao)()) {
    try {
        // shared_ptr has no ->* operator, so the call goes through the raw pointer.
        co_await (c.get()->*acao)();
    } catch (const std::exception& e) {
        if (estado && estado->route) ErrorDialog::show(estado->route, e);
        co_return;
    }
    if (estado) estado->updateTextControllers();
}

QCoro::Task<> galeria(QPointer<Estado> estado, Controller c) {
    try {
        CropImageOptions opcoes;
        opcoes.multiple = false;
        const std::optional<QByteArrayList> imagens = co_await CropImageWidget::open(opcoes);
        // Leaving the cropper, or a dialog closed in the meantime, changes nothing. Otherwise the
        // image goes to two places: the controller, which saves it, and the thumbnail, which shows
        // it.
        if (!estado || !imagens || imagens->isEmpty()) co_return;
        c->setFoto(imagens->first());
        estado->foto->setFoto(imagens->first());
    } catch (const std::exception& e) {
        if (estado && estado->route) ErrorDialog::show(estado->route, e);
    }
}

void abrirMenu(QPointer<Estado> estado, QPoint onde) {
    if (!estado) return;
    const Controller c = estado->controller;
    // The entries do their work in their callbacks and return an empty QVariant, since nobody
    // reads the menu's result. This local variable hides the function of the same name inside
    // abrirMenu.
    DefaultPopupMenuItem escolher = DefaultPopupMenuItem::text(QStringLiteral("Galeria"), [estado, c] {
        galeria(estado, c);
        return QVariant();
    });
    escolher.icon = AppIcons::folderOpen(20, QColor(0x61, 0x61, 0x61));
    QList<DefaultPopupMenuItem> entradas{escolher};
    // Removal is offered only while the product has a photo. The list is looked at each time the
    // menu opens, so the entry appears after the first image is chosen.
    if (!c->produto()->fotos().isEmpty()) {
        DefaultPopupMenuItem remover = DefaultPopupMenuItem::text(QStringLiteral("Remover Imagem"), [estado, c] {
            c->setFoto(QByteArray());
            if (estado) estado->foto->setFoto(QByteArray());
            return QVariant();
        });
        remover.icon = AppIcons::deleteOutline(20, QColor(0x61, 0x61, 0x61));
        entradas << remover;
    }
    showPopupMenu(estado->route, entradas, onde);
}

QCoro::Task<> salvar(QPointer<Estado> estado) {
    // Return in the price field also leads here, so a second request during a running save is
    // dropped; otherwise the product could be saved twice.
    if (!estado || estado->controller->loading()) co_return;
    const Controller c = estado->controller;
    try {
        // After the first refused attempt the fields validate themselves as they change, so errors
        // do not show before the user has tried to save.
        if (!estado->form->validate()) {
            estado->form->setAutovalidate(true);
            co_return;
        }
        // Runs the fields' onSaved callbacks, which write the typed texts and the price into the
        // product. It must come before the controller's save, which copies the product as soon as
        // it starts.
        estado->form->save();
        estado->refletir();
        const ProdutoDto salvo = co_await c->save();
        // Closes with the stored record as the answer, which show converts back. After a failure
        // the dialog stays open with what was entered, and the user can try again.
        if (estado && estado->route) estado->route->closeRoute(QVariant::fromValue(salvo));
    } catch (const std::exception& e) {
        if (estado) {
            estado->refletir();
            if (estado->route) ErrorDialog::show(estado->route, e);
        }
    }
}

// Builds the dialog without showing it. The caller launches the returned route and gets the state
// through montado as a weak pointer, because the route owns it.
DialogRoute* montar(QWidget* contexto, const Controller& c, QPointer<Estado>& montado) {
    auto* route = new DialogRoute(contexto);
    route->setObjectName(QStringLiteral("ProdutoCadastroSimplificadoDialog"));
    auto* estado = new Estado;
    estado->setParent(route);
    estado->controller = c;
    estado->route = route;
    // The callbacks capture this weak pointer instead of the state itself, and hold the controller
    // through the shared pointer c.
    QPointer<Estado> e(estado);

    estado->foto = new FotoProdutoController(nullptr, QSize(160, 160), estado);
    // Nothing to do when a photo is loaded: galeria and the menu's remove entry already write it
    // to the controller.
    estado->foto->setOnFotoCarregada([](const QByteArray&) {});
    auto* foto = new Foto(
        estado->foto, [c] { return c->loading(); }, [e](QPoint onde) { abrirMenu(e, onde); });

    TextFormFieldOptions descricao;
    descricao.label = QStringLiteral("Descrição");
    descricao.required = true;
    descricao.capitalizeSentences = true;
    descricao.key = QStringLiteral("TextForm novo produto descricao");
    // Runs only when the form is saved, so until then the product keeps its old description,
    // however much is typed.
    descricao.onSaved = [c](const QString& t) { c->produto()->setDescricao(t.trimmed()); };
    estado->descricao = new TextFormFieldWidget(descricao);
    TextFormFieldOptions detalhada;
    detalhada.label = QStringLiteral("Descrição detalhada");
    detalhada.required = true;
    detalhada.capitalizeSentences = true;
    detalhada.key = QStringLiteral("TextForm novo produto descricao detalhada");
    detalhada.onSaved = [c](const QString& t) { c->produto()->setDescricaoDetalhada(t.trimmed()); };
    estado->detalhada = new TextFormFieldWidget(detalhada);
    QObject::connect(estado->descricao->lineEdit(), &QLineEdit::returnPressed, estado,
                     [e] { e->detalhada->lineEdit()->setFocus(); });

    using Ctl = ProdutoCadastroSimplificadoController;
    // The three search fields share one pattern: a tap runs the matching picker through escolher,
    // and clearing changes the product first and then refreshes the texts from it.
    estado->unidade = new BuscaWidget({.label = QStringLiteral("Unidade"),
                                       .required = true,
                                       .onTap = [e, c] { escolher(e, c, &Ctl::selecionarUnidade); },
                                       .onClear = [e, c] {
                                           c->produto()->setProdUnidade(ProdUnidadeStoreFactory::novo());
                                           e->updateTextControllers();
                                       },
                                       .key = QStringLiteral("Busca widget novo produto unidade")});
    estado->grupo = new BuscaWidget({.label = QStringLiteral("Grupo"),
                                     .required = true,
                                     .onTap = [e, c] { escolher(e, c, &Ctl::selecionarGrupo); },
                                     .onClear = [e, c] {
                                         c->produto()->clearProdGrupo();
                                         e->updateTextControllers();
                                     },
                                     .key = QStringLiteral("Busca widget novo produto grupo")});
    estado->subgrupo = new BuscaWidget(
        {.label = QStringLiteral("Subgrupo"),
         .required = true,
         .onTap = [e, c] {
             // The subgroup menu is built from the chosen group, so a tap without one does
             // nothing.
             if (e && e->temGrupo()) escolher(e, c, &Ctl::selecionarSubgrupo);
         },
         .onClear = [e, c] {
             c->produto()->clearProdSubgrupo();
             e->updateTextControllers();
         },
         .key = QStringLiteral("Busca widget novo produto subgrupo"),
         // Until a group is chosen there is no subgroup to ask for.
         .validator = [e](const QString& texto) { return e && e->temGrupo() ? InputValidator({}, true).validate(texto) : QString(); }});

    TextFormFieldOptions preco;
    preco.label = QStringLiteral("Preço de venda");
    preco.prefix = QStringLiteral("R$");
    preco.formatter = std::make_shared<CurrencyInputFormatter>();
    preco.key = QStringLiteral("TextForm novo produto preco venda");
    preco.validator = [](const QString& texto) { return precoDigitado(texto) ? QString() : QStringLiteral("Formato inválido"); };
    // A blank price is stored as 0. The fallback for unreadable text is not reached from salvar,
    // which saves the form only after this field's validator has accepted the text.
    preco.onSaved = [c](const QString& texto) { c->produto()->setPrecoVenda(precoDigitado(texto).value_or(0)); };
    estado->preco = new TextFormFieldWidget(preco);
    estado->preco->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    estado->preco->setText(DoubleExtension::moneyWithoutSymbol(0).trimmed());
    // Return in the last field saves, just as the SALVAR button does.
    QObject::connect(estado->preco->lineEdit(), &QLineEdit::returnPressed, estado, [e] {
        if (e) salvar(e);
    });

    estado->form = new FormWidget;
    auto* campos = new QVBoxLayout(estado->form);
    campos->setContentsMargins(0, 0, 8, 0);
    campos->setSpacing(15);
    campos->addWidget(foto, 0, Qt::AlignHCenter);
    // The order here is the order on screen. salvar validates and saves through the form alone, so
    // a new field has to be added to this layout as well.
    for (QWidget* campo : std::initializer_list<QWidget*>{estado->descricao, estado->detalhada, estado->unidade, estado->grupo,
                                                         estado->subgrupo, estado->preco})
        campos->addWidget(campo);
    campos->addStretch();
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(estado->form);

    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(rolagem, 1);
    estado->progresso = new QProgressBar;
    estado->progresso->setObjectName(QStringLiteral("Progresso salvando"));
    // An equal minimum and maximum of 0 makes Qt show a busy bar without a percentage, as the save
    // reports no progress.
    estado->progresso->setRange(0, 0);
    estado->progresso->setTextVisible(false);
    estado->progresso->setFixedHeight(4);
    coluna->addWidget(estado->progresso);

    estado->corpo = new QStackedWidget;
    auto* carregando = new QWidget;
    auto* centro = new QVBoxLayout(carregando);
    centro->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    // The spinner must be added before the form, because refletir selects the pages by index.
    estado->corpo->addWidget(carregando);
    estado->corpo->addWidget(pagina);
    // The form fits the window's height: it scrolls inside, the actions stay in view.
    const int alturaJanela = route->hostWindow() ? route->hostWindow()->height() : 768;
    // Leaves 200 pixels for the rest of the dialog, within limits: a window height of 768 gives
    // 568, one of 400 gives 240 instead of 200, and one of 1080 gives 620 instead of 880.
    estado->corpo->setFixedHeight(std::clamp(alturaJanela - 200, 240, 620));

    // CANCELAR does nothing while a save is running, so the dialog cannot close as cancelled just
    // before the product is stored. It closes without an answer, which show reports as nullopt.
    estado->acoes = {DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("CANCELAR"),
                                              [e] {
                                                  if (e && e->route && !e->controller->loading()) e->route->closeRoute();
                                              },
                                              DialogTextButton::Tone::Cancel),
                     DialogAction::textButton(QStringLiteral("SALVAR"), QStringLiteral("SALVAR"), [e] { salvar(e); })};
    DefaultDialogOptions opcoes;
    opcoes.key = QStringLiteral("Novo produto dialog");
    opcoes.title = QStringLiteral("Novo produto");
    opcoes.width = 500;
    // The form already scrolls in its own area and CANCELAR is one of the actions, so the dialog's
    // own scrolling and cancel button are switched off.
    opcoes.scrollable = false;
    opcoes.showCancelButton = false;
    opcoes.actions = estado->acoes;
    // A tap beside the dialog or Escape leaves nothing: only CANCELAR closes it without saving.
    route->setCard(new DefaultDialog(new PopScopeWidget(estado->corpo, false), opcoes));
    // With the state as context object, Qt drops the connection when the dialog is destroyed,
    // although the controller may live on in a running save.
    QObject::connect(c.get(), &ProdutoCadastroSimplificadoController::changed, estado, [e] {
        if (e) e->refletir();
    });
    estado->refletir();
    montado = estado;
    return route;
}

// Nobody awaits this task, so errors of any type end in its own handler. The controller is held by
// value for as long as the task runs.
QCoro::Task<> iniciar(QPointer<Estado> estado, Controller c, ProdutoDto base) {
    try {
        co_await c->atribuirValoresBase(std::move(base));
    } catch (...) {
        // The form shows what was set before the failure; the operator can still pick.
        if (estado && estado->route) ErrorDialog::show(estado->route, std::current_exception());
        co_return;
    }
    if (!estado) co_return;
    // The base values are in the product by now but not yet in the fields. The focus goes to the
    // description last, when the loading flag is down and the form is the visible page.
    estado->updateTextControllers();
    estado->descricao->lineEdit()->setFocus();
}

}  // namespace produto_cadastro_simplificado_dialog

QCoro::Task<std::optional<ProdutoDto>> ProdutoCadastroSimplificadoDialog::show(
    QWidget* contexto, std::shared_ptr<ProdutoCadastroSimplificadoController> controller, ProdutoDto produtoBase) {
    using namespace produto_cadastro_simplificado_dialog;
    QPointer<Estado> estado;
    DialogRoute* route = montar(contexto, controller, estado);
    // The route is launched before the base values are set, so an error raised there has an open
    // dialog to appear over. The answer is awaited only afterwards, since awaiting it first would
    // leave the form unfilled until it closed.
    RouteResult aberto = DialogRoute::launch(route);
    iniciar(estado, controller, std::move(produtoBase));
    const RouteAnswer resposta = co_await std::move(aberto);
    // Closing without a record gives nullopt, so the caller gets a product only after a successful
    // save.
    if (!resposta || !resposta->canConvert<ProdutoDto>()) co_return std::nullopt;
    co_return resposta->value<ProdutoDto>();
}
