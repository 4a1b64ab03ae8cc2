/*
 * Builds the main printer's settings form from three cards (printer, cash drawer, test print) and
 * keeps its widgets in step with the controller's store. A user action writes to the store, the
 * store's changed signal runs refresh, and refresh puts states and values back on the widgets. The
 * connection panels' texts stay outside that loop: preencher fills them after a load, and the port
 * and Bluetooth choosers set their own. Choosers and test print are coroutines that may outlast
 * the page, so they hold the controller and check a QPointer after waiting. The cards must exist
 * before refresh runs, because it uses their widgets unchecked.
 */
#include "app/modules/administrativo/impressora_config/pages/impressora_config_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/modules/administrativo/impressora_config/components/dispositivos_impressora_dialogs.h"
#include "app/modules/administrativo/impressora_config/components/numero_colunas_widget.h"
#include "app/modules/administrativo/impressora_config/components/tamanho_bobina_impressora_widget.h"
#include "app/shared/components/buttons/button_default_style.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/printer_error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/plugins/printer_plugin_base.h"
#include "pkg_utils/validators/input_validator.h"

namespace impressora_config_page {

// The object name is the visible text, and the tests find the box by it, so rewording a label also
// changes its lookup key.
QCheckBox* chave(const QString& texto) {
    auto* box = new QCheckBox(texto);
    box->setObjectName(texto);
    box->setFont(AppTheme::current().font(15, QFont::DemiBold));
    return box;
}

// The compatibility modes this screen offers; the others are kept but never chosen here.
const QList<EnumPrinterMode>& modosOferecidos() {
    // Built once and shared by reference. The dropdown takes its items from this list and refresh
    // checks the stored mode against it, so a mode added here becomes both selectable and
    // recognised.
    static const QList<EnumPrinterMode> modos{EnumPrinterMode::desabilitado, EnumPrinterMode::modo1, EnumPrinterMode::modo2,
                                              EnumPrinterMode::modo3};
    return modos;
}

// Gives the text for the drawer command field. An unset model counts as personalizado and shows
// the stored command as it is. Another model shows its preset, whatever command the store holds,
// with "0" for an empty preset; EPSON, for example, reads 27,112,0,25,250.
QString comandoMostrado(const ImpressoraConfigStore& s) {
    const auto modelo = s.gavetaModeloImpressora.value_or(EnumGavetaDinheiroImpressora::personalizado);
    if (modelo == EnumGavetaDinheiroImpressora::personalizado) return s.gavetaComandoAbertura;
    const QString preset = EnumGavetaDinheiroImpressoraHelper::comando(modelo);
    return preset.isEmpty() ? QStringLiteral("0") : preset;
}

}  // namespace impressora_config_page

ImpressoraConfigPage::ImpressoraConfigPage(std::shared_ptr<ImpressoraConfigController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace impressora_config_page;
    setObjectName(QStringLiteral("ImpressoraConfigPage"));
    QWidget* impressora = cartaoImpressora();
    // With a built-in printer the card is hidden but still built, because refresh and preencher
    // write to its widgets on such a device too.
    impressora->setVisible(!PrinterPluginBase::instance().hasInnerPrinter());
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("ImpressoraConfigPage scaffold");
    // refresh leaves the panels' texts and the selected paper size alone, so preencher has to put
    // the loaded ones in place.
    options.onLoaded = [this] {
        preencher();
        refresh();
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Impressora"), controller_, {impressora, cartaoGaveta(), cartaoTeste()},
                                 std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    // Passing this as context ends the connection together with the page. The store can live
    // longer, since a running coroutine may still hold the controller.
    connect(&controller_->impressora(), &ObservableStore::changed, this, [this] { refresh(); });
    // Shows the store as it stands before the load; all three cards are built by now.
    refresh();
}

ImpressoraConfigPage::~ImpressoraConfigPage() { controller_->desconectarDispositivo(); }

QWidget* ImpressoraConfigPage::cartaoImpressora() {
    using namespace impressora_config_page;
    // The handlers below capture these raw pointers; the page's controller_ keeps both objects
    // alive while the screen is in use.
    ImpressoraConfigController* c = controller_.get();
    ImpressoraConfigStore* s = &controller_->impressora();

    habilitar_ = chave(QStringLiteral("Habilitar impressão"));
    // clicked is used rather than toggled because setChecked does not emit it, so the checks set
    // by refresh do not come back here as user actions.
    connect(habilitar_, &QCheckBox::clicked, this, [c, s](bool ligado) {
        s->setImpressoraHabilitada(ligado);
        // Turning printing off clears the drawer flag as well, and turning it on again does not
        // bring the drawer back.
        if (!ligado) s->setGavetaDinheiroHabilitado(false);
        c->setFormChanged(true);
    });

    usb_ = new QRadioButton(QStringLiteral("Impressão via USB"));
    usb_->setObjectName(QStringLiteral("Impressão via USB"));
    rede_ = new QRadioButton(QStringLiteral("Impressão via rede"));
    rede_->setObjectName(QStringLiteral("Impressão via rede"));
    auto* grupo = new QButtonGroup(this);
    // A stored Bluetooth type needs both radios unchecked, and an exclusive group would refuse to
    // uncheck its current button. With exclusivity off, refresh sets each radio from the store's
    // type.
    grupo->setExclusive(false);
    grupo->addButton(usb_);
    grupo->addButton(rede_);
    connect(usb_, &QRadioButton::clicked, this, [s] { s->setTipoComunicacaoImpressora(EnumPrinterType::usbSerial); });
    connect(rede_, &QRadioButton::clicked, this, [s] { s->setTipoComunicacaoImpressora(EnumPrinterType::network); });

    // A panel's fields are asked for only while printing is on and the panel is the one shown.
    const auto exigido = [s](EnumPrinterType tipo) {
        // The store is read when the validator runs, not when the field is built, so it follows
        // later changes of type or switch. An empty QString means no error, and an unset
        // impressoraHabilitada counts as off.
        return [s, tipo](const QString& t) {
            return s->impressoraHabilitada == true && s->tipoComunicacaoImpressora == tipo ? InputValidator::required(t) : QString();
        };
    };

    bluetooth_ = new BuscaWidget({.label = QStringLiteral("Nome do dispositivo"),
                                  .required = true,
                                  .onTap = [this] { escolherBluetooth(this); },
                                  .key = QStringLiteral("Nome do dispositivo"),
                                  .validator = exigido(EnumPrinterType::bluetooth)});
    // This panel is the field itself, without a wrapper. The network panel needs a container
    // because it holds two fields.
    painelBluetooth_ = bluetooth_;

    portaUsb_ = new BuscaWidget({.label = QStringLiteral("Porta de comunicação"),
                                 .required = true,
                                 .onTap = [this] { escolherPortaUsb(this); },
                                 .key = QStringLiteral("Porta de comunicação"),
                                 .validator = exigido(EnumPrinterType::usbSerial)});
    painelUsb_ = portaUsb_;

    const auto escreverEndereco = [this, s](const QString&) {
        s->setIpComunicacao(servidor_->text() + u':' + porta_->text());
    };
    const auto obrigatorioLigado = exigido(EnumPrinterType::network);
    servidor_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Servidor"), .required = true, .validator = obrigatorioLigado, .onChanged = escreverEndereco,
         .key = QStringLiteral("Servidor")});
    porta_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Porta"), .required = true, .validator = obrigatorioLigado, .onChanged = escreverEndereco,
         .key = QStringLiteral("Porta")});
    // Lets through digits or nothing. An empty port is caught by the required check instead, and
    // only while network printing is in use.
    porta_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), porta_));
    porta_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    painelRede_ = new QWidget;
    auto* rede = new QHBoxLayout(painelRede_);
    rede->setContentsMargins(0, 0, 0, 0);
    rede->addWidget(servidor_, 3);
    auto* doisPontos = new QLabel(QStringLiteral(":"));
    rede->addWidget(doisPontos, 0, Qt::AlignVCenter);
    rede->addWidget(porta_, 1);

    // The first callback resets the columns along with the size: 58 mm gives 32, the other size
    // gives 48. The second stores the size alone, so a column count already adjusted is kept.
    bobina_ = new TamanhoBobinaImpressoraWidget(
        s->tamanhoBobinaImpressora.value_or(EnumTamanhoBobinaImpressora::bobina58MM),
        [s](EnumTamanhoBobinaImpressora t) {
            s->setQtdNumeroColunas(t == EnumTamanhoBobinaImpressora::bobina58MM ? 32 : 48);
            s->setTamanhoBobinaImpressora(t);
        },
        [s](EnumTamanhoBobinaImpressora t) { s->setTamanhoBobinaImpressora(t); });

    DropDownButtonOptions modo;
    for (const EnumPrinterMode m : modosOferecidos())
        modo.items << DropDownItem{EnumPrinterModeHelper::description(m), static_cast<int>(m)};
    modo.label = QStringLiteral("Modo de compatibilidade");
    modo.key = QStringLiteral("Modo de compatibilidade");
    modo.expanded = true;
    // Starting value only; refresh selects the stored mode.
    modo.value = static_cast<int>(EnumPrinterMode::desabilitado);
    modo.onChanged = [s](const QVariant& v) { s->setConfiguracao(EnumPrinterModeHelper::getByValue(v.toInt())); };
    modo_ = new DropDownButtonWidget(std::move(modo));
    dicaModo_ = new QLabel(QStringLiteral("Utilize um dos modos de compatibilidade disponível caso tenha algum problema com a impressão."));
    dicaModo_->setWordWrap(true);
    dicaModo_->setFont(AppTheme::current().font(12));

    fonte_ = new QCheckBox(QStringLiteral("Aumentar fonte da impressão"));
    fonte_->setObjectName(QStringLiteral("Aumentar fonte da impressão"));
    connect(fonte_, &QCheckBox::clicked, this, [c, s](bool marcado) {
        s->setAumentarFonteImpressao(marcado);
        c->setFormChanged(true);
    });

    // The widget reports a double and the count is a whole number, so 41.6 would be stored as 42.
    colunas_ = new NumeroColunasWidget([s](double valor) { s->setQtdNumeroColunas(qRound(valor)); });

    // All three connection panels sit in the card together, and refresh decides from the store's
    // type which one is visible.
    return CenterBox::cartao(QStringLiteral("Impressora"), {habilitar_, usb_, rede_, painelBluetooth_, painelUsb_, painelRede_,
                                                            bobina_, modo_, dicaModo_, fonte_, colunas_});
}

QWidget* ImpressoraConfigPage::cartaoGaveta() {
    using namespace impressora_config_page;
    ImpressoraConfigController* c = controller_.get();
    ImpressoraConfigStore* s = &controller_->impressora();

    gaveta_ = chave(QStringLiteral("Habilitar gaveta de dinheiro"));
    connect(gaveta_, &QCheckBox::clicked, this, [c, s](bool ligado) {
        s->setGavetaDinheiroHabilitado(ligado);
        c->setFormChanged(true);
    });

    DropDownButtonOptions modelo;
    for (const auto m : {EnumGavetaDinheiroImpressora::personalizado, EnumGavetaDinheiroImpressora::bematech,
                         EnumGavetaDinheiroImpressora::daruma, EnumGavetaDinheiroImpressora::epson})
        modelo.items << DropDownItem{EnumGavetaDinheiroImpressoraHelper::description(m), static_cast<int>(m)};
    // The built-in printer of a mini-PDV opens its own drawer.
    if (PrinterPluginBase::instance().hasInnerPrinter() && s->isElginMiniPdv)
        modelo.items << DropDownItem{EnumGavetaDinheiroImpressoraHelper::description(EnumGavetaDinheiroImpressora::elgin),
                                     static_cast<int>(EnumGavetaDinheiroImpressora::elgin)};
    modelo.label = QStringLiteral("Modelo da impressora");
    modelo.key = QStringLiteral("Modelo da impressora");
    modelo.expanded = true;
    modelo.value = static_cast<int>(EnumGavetaDinheiroImpressora::personalizado);
    // Picking a preset also copies its command into the store. Going back to personalizado leaves
    // the last command there for editing, so after EPSON the operator starts from 27,112,0,25,250.
    modelo.onChanged = [c, s](const QVariant& v) {
        const auto escolhido = EnumGavetaDinheiroImpressoraHelper::getByValue(v.toInt());
        s->setGavetaModeloImpressora(escolhido);
        if (escolhido && *escolhido != EnumGavetaDinheiroImpressora::personalizado) {
            const QString preset = EnumGavetaDinheiroImpressoraHelper::comando(*escolhido);
            // This is the same "0" fallback as in comandoMostrado. If the two differed, the field
            // would show one command and the store would hold another.
            s->setGavetaComandoAbertura(preset.isEmpty() ? QStringLiteral("0") : preset);
        }
        c->setFormChanged(true);
    };
    modelo.validator = [](const QVariant& v) { return v.isValid() ? QString() : QStringLiteral("Campo obrigatório"); };
    // With the drawer off, the model is saved as personalizado whatever the box shows, so a preset
    // does not survive such a save.
    modelo.onSaved = [s](const QVariant& v) {
        s->setGavetaModeloImpressora(s->gavetaDinheiroHabilitado ? EnumGavetaDinheiroImpressoraHelper::getByValue(v.toInt())
                                                                 : EnumGavetaDinheiroImpressora::personalizado);
    };
    modelo_ = new DropDownButtonWidget(std::move(modelo));

    comando_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Comando de abertura da gaveta"),
         .required = true,
         .validator = [](const QString&) { return QString(); },
         .onSaved = [s](const QString& texto) {
             // On saving, the text in the field is what gets stored, which for a preset is the
             // preset's command. While printing is off, "0" replaces it and the earlier command is
             // not kept.
             s->setGavetaComandoAbertura(s->impressoraHabilitada == true ? texto : QStringLiteral("0"));
         },
         .onChanged = [s](const QString& texto) {
             // Typing is stored only for the operator's own model; a preset's command was already
             // stored when the model was picked.
             if (s->isGavetaModeloImpressoraPersonalizado()) s->setGavetaComandoAbertura(texto);
         },
         .key = QStringLiteral("Comando de abertura da gaveta")});
    // Digits and commas are the only characters a command such as 27,112 needs.
    comando_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), comando_));
    comando_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);

    return CenterBox::cartao(QStringLiteral("Gaveta de dinheiro"), {gaveta_, modelo_, comando_});
}

QWidget* ImpressoraConfigPage::cartaoTeste() {
    teste_ = new QPushButton(QStringLiteral("Imprimir teste"));
    teste_->setObjectName(QStringLiteral("Imprimir teste"));
    teste_->setMinimumHeight(40);
    teste_->setStyleSheet(outlinedButtonStyleSheet());
    // The click starts the coroutine and returns without waiting for the print; the outcome is
    // handled inside imprimirTeste.
    connect(teste_, &QPushButton::clicked, this, [this] { imprimirTeste(this); });
    return CenterBox::cartao(QString(), {teste_});
}

// Must stay out of refresh, which runs on store changes: typing an address changes the store, and
// rewriting the fields at that moment would disturb the typing.
void ImpressoraConfigPage::preencher() {
    const ImpressoraConfigStore& s = controller_->impressora();
    bluetooth_->setText(s.nomeImpressora);
    // An empty port gives an empty field and does not go through formatPrinterName.
    portaUsb_->setText(s.portaComunicacao.isEmpty() ? QString() : ImpressoraConfigController::formatPrinterName(s.portaComunicacao));
    const int doisPontos = s.ipComunicacao.indexOf(u':');
    servidor_->setText(doisPontos >= 0 ? s.ipComunicacao.left(doisPontos) : QString());
    porta_->setText(doisPontos >= 0 ? s.ipComunicacao.mid(doisPontos + 1) : QString());
    bobina_->setValue(EnumTamanhoBobinaImpressoraHelper::value(s.tamanhoBobinaImpressora.value_or(EnumTamanhoBobinaImpressora::bobina58MM)));
}

// Calls no store setter itself, so it can run again after any change, in whatever order the
// changes arrive.
void ImpressoraConfigPage::refresh() {
    using namespace impressora_config_page;
    const ImpressoraConfigStore& s = controller_->impressora();
    // Comparing the optional with true makes an unset value count as off.
    const bool ligada = s.impressoraHabilitada == true;
    habilitar_->setChecked(ligada);
    usb_->setChecked(s.isUSB());
    rede_->setChecked(s.isRede());
    usb_->setEnabled(ligada);
    rede_->setEnabled(ligada);
    // Visibility depends on the type alone. With printing off the panel stays on screen, disabled,
    // so that its label can carry the hint below.
    painelBluetooth_->setVisible(s.isBluetooth());
    painelUsb_->setVisible(s.isUSB());
    painelRede_->setVisible(s.isRede());
    const QString desligada = QStringLiteral("Habilite a impressão");
    bluetooth_->setLabel(ligada ? QStringLiteral("Nome do dispositivo") : desligada);
    bluetooth_->setFieldEnabled(ligada);
    // Dropping the required state also drops the star, so the label reads "Habilite a impressão"
    // and not "* Habilite a impressão".
    for (TextFormFieldWidget* campo : std::initializer_list<TextFormFieldWidget*>{bluetooth_, portaUsb_, servidor_, porta_})
        campo->setRequired(ligada);
    portaUsb_->setLabel(ligada ? QStringLiteral("Porta de comunicação") : desligada);
    portaUsb_->setFieldEnabled(ligada);
    servidor_->setLabel(ligada ? QStringLiteral("Servidor") : desligada);
    // Left blank because the server field next to it already shows the hint.
    porta_->setLabel(ligada ? QStringLiteral("Porta") : QString());
    servidor_->setFieldEnabled(ligada);
    porta_->setFieldEnabled(ligada);
    bobina_->setHabilitado(ligada);

    const EnumPrinterMode modo = s.configuracao.value_or(EnumPrinterMode::desabilitado);
    // A stored mode outside the offered list, such as 4, is displayed as desabilitado with the box
    // locked. The store is not touched, so a save keeps the 4.
    const bool oferecido = modosOferecidos().contains(modo);
    modo_->setValue(static_cast<int>(oferecido ? modo : EnumPrinterMode::desabilitado));
    modo_->comboBox()->setEnabled(ligada && oferecido);
    dicaModo_->setVisible(ligada);
    fonte_->setChecked(s.aumentarFonteImpressao.value_or(false));
    fonte_->setEnabled(ligada);
    // Unset columns fall back to 32, the count that goes with 58 mm paper.
    colunas_->mostrar(s.tamanhoBobinaImpressora, s.numeroColunas.value_or(32));
    colunas_->setEnabled(ligada);

    // The stored drawer flag alone does not tick the box; printing must be on too.
    const bool gaveta = s.gavetaDinheiroHabilitado && ligada;
    gaveta_->setChecked(gaveta);
    gaveta_->setEnabled(ligada);
    modelo_->setValue(static_cast<int>(s.gavetaModeloImpressora.value_or(EnumGavetaDinheiroImpressora::personalizado)));
    modelo_->comboBox()->setEnabled(s.gavetaDinheiroHabilitado);
    const QString comando = comandoMostrado(s);
    // While the operator types, the store already holds the same text. Skipping the equal case
    // leaves the cursor where it is, since setting the text would move it to the end.
    if (comando_->text() != comando) comando_->setText(comando);
    // A preset's command stays readable but locked; only the operator's own model can be edited.
    comando_->setFieldEnabled(s.isGavetaModeloImpressoraPersonalizado() && s.gavetaDinheiroHabilitado);
    teste_->setEnabled(s.impressoraProntaParaImprimir());
}

// Static, with the QPointer copied into the coroutine frame, because the page can be closed during
// a wait. It is used unchecked only before the first wait.
QCoro::Task<> ImpressoraConfigPage::escolherPortaUsb(QPointer<ImpressoraConfigPage> page) {
    // This copy keeps the controller alive for the lambda and for the code after each wait, even
    // once the page is gone.
    std::shared_ptr<ImpressoraConfigController> c = page->controller_;
    try {
        // Named before it is awaited: GCC 12 destroys an awaited expression's captures twice.
        const auto listar = [c](LoadingDialogController&) { c->carregarDispositivosPareados(); };
        co_await LoadingDialog::inProgress(page, QStringLiteral("Carregando a lista de portas de comunicação..."), listar);
    } catch (const std::exception& error) {
        // A port list that cannot be read ends the choice; the log keeps why.
        qWarning("Falha ao listar as portas USB: %s", error.what());
        co_return;
    }
    if (!page) co_return;
    const std::optional<QString> porta = co_await DispositivosUsbDialog::show(page, c);
    // A cancelled or blank choice leaves the stored port, the printing switch and the mode as they
    // were.
    if (!page || !porta || porta->trimmed().isEmpty()) co_return;
    ImpressoraConfigStore& s = c->impressora();
    s.setPortaComunicacao(*porta);
    // refresh does not write this text, so it has to be set here.
    page->portaUsb_->setText(ImpressoraConfigController::formatPrinterName(*porta));
    // Choosing a port also turns printing on and resets the compatibility mode, replacing the one
    // stored before.
    s.setImpressoraHabilitada(true);
    s.setConfiguracao(EnumPrinterMode::desabilitado);
}

// Unlike the USB choice, a failure here is shown to the user.
QCoro::Task<> ImpressoraConfigPage::escolherBluetooth(QPointer<ImpressoraConfigPage> page) {
    std::shared_ptr<ImpressoraConfigController> c = page->controller_;
    try {
        const auto listar = [c](LoadingDialogController&) { c->carregarDispositivosPareados(); };
        co_await LoadingDialog::inProgress(page, QStringLiteral("Carregando..."), listar);
        if (!page) co_return;
        co_await DispositivosPareadosDialog::show(page, c);
    } catch (const std::exception& error) {
        if (page) ErrorDialog::show(page, error);
    }
    // Reached with the page open after a choice, a cancel or a failure alike, so the field ends up
    // showing the name the store now holds.
    if (page) page->bluetooth_->setText(c->impressora().nomeImpressora);
}

// Repeats the test until it succeeds, the operator declines another try or the page closes. It
// prints with the settings now in the store, saved or not.
QCoro::Task<> ImpressoraConfigPage::imprimirTeste(QPointer<ImpressoraConfigPage> page) {
    std::shared_ptr<ImpressoraConfigController> c = page->controller_;
    const ImpressoraConfigStore& s = c->impressora();
    // A preset model prints its own command; only the operator's model sends the typed one.
    const QString comando = s.isGavetaModeloImpressoraPersonalizado() ? s.gavetaComandoAbertura : QString();
    // The command was read before the loop, so a retry sends the same one. page is tested again
    // because it may have closed while the retry question was open.
    for (bool tentar = true; tentar && page;) {
        // C++ does not allow co_await inside a catch handler, so the exception is carried out in
        // falha and the question is asked after the block.
        std::exception_ptr falha;
        try {
            const auto imprimir = [c, comando](LoadingDialogController&) { c->imprimirTeste(comando); };
            co_await LoadingDialog::inProgress(page, QStringLiteral("Imprimindo teste"), imprimir);
        } catch (...) {
            falha = std::current_exception();
        }
        // Success ends the loop here. A failure with the page already closed ends it too, with
        // nothing shown.
        if (!falha || !page) co_return;
        tentar = co_await PrinterErrorDialog::askToRetry(page, falha);
    }
}
