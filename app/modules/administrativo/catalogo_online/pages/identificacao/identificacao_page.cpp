/*
 * Builds the whole form once, in the constructor, around the store the controller holds. Pictures,
 * colours and the dark-theme switch are written to that store as the user changes them, while each
 * text field is given one callback that writes its value and another that marks the form as
 * changed. `refresh` goes the other way, copying the colours and the switch from the store to the
 * widgets, so it follows each change to them and closes the constructor. Picking a colour is a
 * coroutine, which has to allow for the page being gone when the dialog answers.
 */
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_icons.h"
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_textos.h"
#include "app/modules/administrativo/catalogo_online/components/color_picker_dialog.h"
#include "app/modules/administrativo/catalogo_online/pages/identificacao/identificacao_campos.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/utils/endereco_loja_online_utils.h"

namespace identificacao_page {

// The block is taller than the cover so that the circle can hang below it: the circle's top is at
// 230 - 113 = 117, which leaves it overlapping the cover's last 160 - 117 = 43 pixels.
constexpr int kCapa = 160;
constexpr int kBloco = 230;
constexpr int kCirculo = 113;

QToolButton* amostra(const QString& key) {
    auto* b = new QToolButton;
    b->setObjectName(key);
    b->setFixedSize(44, 44);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The colour is written as #aarrggbb, so its transparency is kept: opaque red becomes #ffff0000.
// The border keeps the square visible when its colour matches the background.
void pintar(QToolButton* amostra, const QColor& cor) {
    amostra->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 8px; }")
                               .arg(cor.name(QColor::HexArgb), AppTheme::lightGrey().name()));
}

// The label takes the stretch, which pushes the button to the right edge. The row has no parent
// here, so the caller must place it in one.
QWidget* linhaCor(const QString& texto, QToolButton* botao) {
    auto* linha = new QWidget;
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(texto), 1);
    l->addWidget(botao);
    return linha;
}

QMargins margemLogo(bool temLogo) { return temLogo ? QMargins() : QMargins(4, 10, 4, 10); }

}  // namespace identificacao_page

IdentificacaoPage::IdentificacaoPage(std::shared_ptr<IdentificacaoController> controller, IdentificacaoArgsPage args,
                                     LogoEmpresaWidget::Opcoes base, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), catalogo_(args.catalogo) {
    using namespace identificacao_page;
    setObjectName(QStringLiteral("IdentificacaoPage"));
    // This replaces the controller's store, so it has to come before the reference to the store is
    // taken and before the sub-domain check copies its starting value. With no store in the
    // arguments, the page edits the one the controller already has.
    if (args.configuracaoCatalogo) controller_->carregar(*args.configuracaoCatalogo);
    // The callbacks below capture this plain pointer and rely on `controller_` to keep the
    // controller alive. They ask it for the store each time they run, because a save puts another
    // store in its place.
    IdentificacaoController* c = controller_.get();
    ConfiguracaoCatalogoStore& store = c->configuracaoCatalogo();

    // Visual identity: the cover across the top, the round logo over its bottom edge.
    auto* bloco = new QWidget;
    bloco->setObjectName(QStringLiteral("IdentidadeVisual"));
    bloco->setFixedHeight(kBloco);
    LogoEmpresaWidget::Opcoes capa = base;
    capa.titulo = QStringLiteral("Adicionar foto de capa");
    capa.subtitulo = QString();
    capa.ajuste = LogoEmpresaWidget::Ajuste::cover;
    capa.margem = QMargins();
    capa.altura = kCapa;
    capa.modoCorte = EnumCropImage::crop_capa;
    capa.key = QStringLiteral("IdentificacaoCapa");
    auto* capaWidget = new LogoEmpresaWidget(
        store.capa(),
        [this, c](const QByteArray& imagem) {
            c->configuracaoCatalogo().setCapa(imagem);
            marcar();
        },
        capa, bloco);
    LogoEmpresaWidget::Opcoes logo = base;
    logo.titulo = QStringLiteral("Logo");
    logo.subtitulo = QString();
    logo.ajuste = LogoEmpresaWidget::Ajuste::scaleDown;
    logo.forma = LogoEmpresaWidget::Forma::circulo;
    logo.margem = margemLogo(!store.logo().isEmpty());
    // The 8 is the circle layout's 4-pixel margin, top and bottom. With a logo the height is 113 -
    // 8 = 105; without one, the inner margin takes 10 more at each end and leaves 85.
    logo.altura = kCirculo - 8 - logo.margem.top() - logo.margem.bottom();
    logo.modoCorte = EnumCropImage::circulo;
    logo.key = QStringLiteral("IdentificacaoLogo");
    // The circle is a child of the block but is kept out of its layout, which would stack it below
    // the cover instead of letting the two overlap.
    auto* circulo = new QFrame(bloco);
    circulo->setObjectName(QStringLiteral("IdentificacaoCirculoLogo"));
    circulo->setFixedSize(kCirculo, kCirculo);
    // Selecting by object name keeps the white background and the radius off the widgets inside
    // the frame. The radius is 113 / 2 = 56, rounded down.
    circulo->setStyleSheet(QStringLiteral("QFrame#IdentificacaoCirculoLogo { background: white; border-radius: %1px; }")
                               .arg(kCirculo / 2));
    auto* circuloLayout = new QVBoxLayout(circulo);
    circuloLayout->setContentsMargins(4, 4, 4, 4);
    // The callback reads `logo_`, which is set once this constructor call has returned.
    logo_ = new LogoEmpresaWidget(
        store.logo(),
        [this, c](const QByteArray& imagem) {
            c->configuracaoCatalogo().setLogo(imagem);
            // The inner margin frames only the empty state; the altered height keeps the circle.
            logo_->setMargem(margemLogo(!imagem.isEmpty()));
            marcar();
        },
        logo, circulo);
    circuloLayout->addWidget(logo_);
    auto* blocoLayout = new QVBoxLayout(bloco);
    blocoLayout->setContentsMargins(0, 0, 0, 0);
    blocoLayout->addWidget(capaWidget);
    blocoLayout->addStretch(1);
    // The circle stands centred on the block's bottom edge whatever the width.
    class Centro : public QObject {
    public:
        // The block is the filter's parent, so the filter is deleted along with it.
        Centro(QWidget* bloco, QWidget* circulo) : QObject(bloco), bloco_(bloco), circulo_(circulo) {}
        bool eventFilter(QObject*, QEvent* event) override {
            // Show places the circle on first display and Resize follows the width from then on.
            // In a block 400 wide it lands at x = (400 - 113) / 2 = 143 and y = 117.
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
                circulo_->move((bloco_->width() - circulo_->width()) / 2, bloco_->height() - circulo_->height());
                // The cover is a sibling that shares part of this area, so the circle has to be
                // kept above it.
                circulo_->raise();
            }
            // False lets the event go on to the block, which still needs it to lay out the cover.
            return false;
        }

    private:
        QWidget* bloco_;
        QWidget* circulo_;
    };
    bloco->installEventFilter(new Centro(bloco, circulo));
    auto* tituloIdentidade = CatalogoOnlineTextos::titulo(QStringLiteral("Identidade visual"));
    tituloIdentidade->setAlignment(Qt::AlignHCenter);
    auto* textoIdentidade =
        CatalogoOnlineTextos::pequeno(QStringLiteral("Clique nas áreas indicadas para adicionar a foto de capa e o logo da sua empresa"));
    textoIdentidade->setAlignment(Qt::AlignHCenter);

    // Basic information.
    auto* subdominio = new SubdominioTextField(
        store.subdominio(), c->validadorSubdominio(), catalogo_,
        [c](const QString& texto) { c->configuracaoCatalogo().setSubdominio(texto); },
        [this](const QString&) { marcar(); });
    TextFormFieldOptions areas;
    areas.label = QStringLiteral("Áreas atendidas");
    areas.key = QStringLiteral("TextFieldAreasAtendidas");
    areas.onChanged = [this](const QString&) { marcar(); };
    // A null text is stored as an empty one, so this field never puts a null string in the store.
    areas.onSaved = [c](const QString& texto) { c->configuracaoCatalogo().setAreasAtendidas(texto.isNull() ? QStringLiteral("") : texto); };
    auto* areasCampo = new TextAreaFormFieldWidget(areas, 2);
    areasCampo->setText(store.areasAtendidas());

    // Colours.
    corClara_ = amostra(QStringLiteral("CorPrincipalTemaClaro"));
    corEscura_ = amostra(QStringLiteral("CorPrincipalTemaEscuro"));
    // The returned task is dropped on purpose: a QCoro task starts at once and runs to its end
    // without an owner.
    connect(corClara_, &QToolButton::clicked, this, [this] { escolherCor(false); });
    connect(corEscura_, &QToolButton::clicked, this, [this] { escolherCor(true); });
    darkMode_ = new QCheckBox;
    darkMode_->setObjectName(QStringLiteral("SwitchDarkMode"));
    darkMode_->setProperty("role", QStringLiteral("switch"));
    // `clicked` comes from the user, not from `setChecked`. With `toggled`, the `setChecked` in
    // `refresh` could run this handler and mark an untouched form as changed.
    connect(darkMode_, &QCheckBox::clicked, this, [this, c](bool ligado) {
        c->configuracaoCatalogo().setDarkModeHabilitado(ligado);
        marcar();
        refresh();
    });
    auto* linhaDark = new QWidget;
    auto* dark = new QHBoxLayout(linhaDark);
    dark->setContentsMargins(0, 0, 0, 0);
    auto* lua = new QLabel;
    lua->setPixmap(CatalogoOnlineIcons::lua(24, AppTheme::onSurface()));
    dark->addWidget(lua, 0, Qt::AlignTop);
    auto* darkTextos = new QVBoxLayout;
    darkTextos->addWidget(new QLabel(QStringLiteral("Disponibilizar tema escuro")));
    darkTextos->addWidget(CatalogoOnlineTextos::pequeno(
        QStringLiteral("Habilite essa opção para que os clientes possam escolher entre o tema claro e o tema escuro.")));
    dark->addLayout(darkTextos, 1);
    dark->addWidget(darkMode_);
    // The row is kept as a member so that `refresh` can hide the label and the button together.
    linhaEscura_ = linhaCor(QStringLiteral("Cor principal (tema escuro)"), corEscura_);

    // Social networks.
    auto* facebook = new LinkRedesSociaisTextField(
        store.urlFacebook(), QStringLiteral("Facebook"), QStringLiteral("Exemplo: https://www.facebook.com/minhaloja"),
        [c](const QString& t) { c->configuracaoCatalogo().setUrlFacebook(t); }, [this](const QString&) { marcar(); });
    auto* instagram = new LinkRedesSociaisTextField(
        store.urlInstagram(), QStringLiteral("Instagram"), QStringLiteral("Exemplo: https://www.instagram.com/minhaloja"),
        [c](const QString& t) { c->configuracaoCatalogo().setUrlInstagram(t); }, [this](const QString&) { marcar(); });

    // The channel the page was opened for is named first. With `catalogo_` false the sentence
    // reads "Menu Digital" and then "Catálogo Online".
    const QString proprio = EnderecoLojaOnlineUtils::nomeCanal(catalogo_);
    const QString outro = EnderecoLojaOnlineUtils::nomeCanal(!catalogo_);
    auto* infoTexto = new QLabel(QStringLiteral("Estas configurações serão aplicadas tanto para o <b>") + proprio +
                                 QStringLiteral("</b>, quanto para o <b>") + outro + QStringLiteral("</b>."));
    infoTexto->setObjectName(QStringLiteral("IdentificacaoInfo"));
    infoTexto->setWordWrap(true);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("IdentificacaoScaffold");
    options.saveMessage = QStringLiteral("Salvando identificação...");
    // The order of this list is the order on the screen, from the pictures down to the note about
    // both channels.
    scaffold_ = new ScaffoldForm(
        QStringLiteral("Identificação"), controller_,
        {CenterBox::cartao(QString(), {bloco, tituloIdentidade, textoIdentidade, CatalogoOnlineTextos::divisor(), subdominio, areasCampo,
                                       CatalogoOnlineTextos::pequeno(QStringLiteral("Descreva as áreas atendidas pela sua empresa")),
                                       CatalogoOnlineTextos::divisor(), CatalogoOnlineTextos::titulo(QStringLiteral("Cores")),
                                       linhaCor(QStringLiteral("Cor principal (tema claro)"), corClara_), linhaDark,
                                       linhaEscura_, CatalogoOnlineTextos::divisor(), CatalogoOnlineTextos::titulo(QStringLiteral("Redes Sociais")), facebook,
                                       instagram, CatalogoOnlineTextos::divisor(), new InfoWidget(infoTexto)})},
        options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    // It comes last because it uses both colour buttons, the switch and the dark row. The row must
    // also be in the card by now: showing a widget that has no parent would open it as a window.
    refresh();
}

// Writes to the widgets and never to the store, and does not mark the form as changed, so it can
// run while the page is being built.
void IdentificacaoPage::refresh() {
    const ConfiguracaoCatalogoStore& store = controller_->configuracaoCatalogo();
    identificacao_page::pintar(corClara_, store.corPrimariaLightMode());
    identificacao_page::pintar(corEscura_, store.corPrimariaDarkMode());
    darkMode_->setChecked(store.darkModeHabilitado());
    linhaEscura_->setVisible(store.darkModeHabilitado());
}

// Runs up to the dialog on the click, then resumes when the dialog answers. The page may be closed
// in between, so nothing of the page may be touched after the wait until `self` has been checked.
QCoro::Task<> IdentificacaoPage::escolherCor(bool temaEscuro) {
    QPointer<IdentificacaoPage> self(this);
    // This reference serves just for the starting colour. After the wait the controller is asked
    // again, since its store may have been replaced meanwhile.
    const ConfiguracaoCatalogoStore& store = controller_->configuracaoCatalogo();
    const QColor atual = temaEscuro ? store.corPrimariaDarkMode() : store.corPrimariaLightMode();
    const QString titulo = temaEscuro ? QStringLiteral("Cor principal (tema escuro)") : QStringLiteral("Cor principal (tema claro)");
    const std::optional<QColor> cor = co_await ColorPickerDialog::show(this, atual, titulo);
    // With no colour chosen the store is left alone and the form is not marked, so opening and
    // dismissing the dialog does not count as a change.
    if (!self || !cor) co_return;
    marcar();
    // The setters are not named after the getters: the dark theme's colour is read with
    // `corPrimariaDarkMode` and written with `setCorSecundaria`, the light one read with
    // `corPrimariaLightMode` and written with `setCorPrimaria`.
    if (temaEscuro) {
        controller_->configuracaoCatalogo().setCorSecundaria(*cor);
    } else {
        controller_->configuracaoCatalogo().setCorPrimaria(*cor);
    }
    refresh();
}
