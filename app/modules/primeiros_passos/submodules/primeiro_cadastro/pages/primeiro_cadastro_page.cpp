/*
 * Builds the sign-up form and turns it into one registration. Name, phone, e-mail and CPF/CNPJ
 * reach the controller's store when the form is saved, while the city goes there as soon as it is
 * chosen or cleared. Pressing the button validates, saves and hands over to the controller, whose
 * loading state drives the cover laid over the page. What comes back late, from the city search or
 * from the registration, is checked against a page that may be gone by then.
 */
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/primeiro_cadastro_page.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/small_inputs/lista_emails_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"

// Both arguments are moved into members before the body runs, so the body has to read controller_
// and cpfCnpj_; the parameters are empty shells by then.
PrimeiroCadastroPage::PrimeiroCadastroPage(std::shared_ptr<PrimeiroCadastroController> controller, QString title,
                                           std::optional<QString> cpfCnpj, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), cpfCnpj_(std::move(cpfCnpj)) {
    setObjectName(QStringLiteral("PrimeiroCadastroPage"));
    // The field callbacks below keep this raw pointer, so the store has to live as long as the
    // form. The page holds its own share of the controller for that time.
    PrimeiroCadastroStore* store = controller_->primeiroCadastro();

    form_ = new FormWidget;
    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(15);
    auto* mensagemLabel = new QLabel(mensagem(isCpf()));
    mensagemLabel->setObjectName(QStringLiteral("Mensagem cadastro"));
    mensagemLabel->setAlignment(Qt::AlignCenter);
    mensagemLabel->setStyleSheet(QStringLiteral("font-size: 16px;"));
    fields->addWidget(mensagemLabel);
    fields->addSpacing(15);

    // Disabled for typing, yet still part of validation and saving: without a number it reports a
    // required field and blocks the sign-up, and with one it is this field that puts the number
    // into the store.
    auto* cpfCnpjField = new TextFormFieldWidget({
        .label = QStringLiteral("CPF/CNPJ"),
        .required = true,
        .enabled = false,
        .validators = {std::make_shared<CnpjCpfValidator>()},
        .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf()),
        .onSaved = [store](const QString& text) { store->setCpfCnpj(text); },
        .key = QStringLiteral("TextForm CPF/CNPJ"),
    });
    cpfCnpjField->setText(cpfCnpj_.value_or(QString()));
    fields->addWidget(cpfCnpjField);

    auto* nome = new TextFormFieldWidget({
        .label = QStringLiteral("Nome"),
        .required = true,
        .onSaved = [store](const QString& text) { store->setNome(text); },
        .capitalizeSentences = true,
        .key = QStringLiteral("TextForm nome"),
    });
    fields->addWidget(nome);

    auto* telefone = new TelefoneFormFieldWidget(
        {.required = true, .onSaved = [store](const QString& text) { store->setTelefone(text); }});
    telefone->lineEdit()->setObjectName(QStringLiteral("TextForm telefone"));
    fields->addWidget(telefone);

    auto* email = new TextFormFieldWidget({
        .label = QStringLiteral("E-mail"),
        .required = true,
        .onSaved = [store](const QString& text) { store->setEmail(text); },
        .key = QStringLiteral("TextForm email"),
    });
    // Kept as a member because the suggestion list created further down works on this same edit.
    email_ = email->lineEdit();
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    fields->addWidget(email);

    cidade_ = new BuscaWidget({
        .label = QStringLiteral("Cidade"),
        .required = true,
        .onTap = [this] { selecionarCidade(); },
        .onClear = [this, store] {
            // The city lives in two places, the search controller and the store. Clearing just one
            // would leave a city behind that the field no longer shows.
            controller_->cidadeBusca().set(nullptr);
            store->setCidade(std::nullopt);
        },
        .key = QStringLiteral("TextForm cidade"),
    });
    fields->addWidget(cidade_);
    fields->addStretch(1);

    auto* column = new QWidget;
    column->setMaximumWidth(800);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(form_);
    auto* centre = new QWidget;
    auto* centreRow = new QHBoxLayout(centre);
    centreRow->setContentsMargins(0, 0, 0, 0);
    centreRow->addStretch(1);
    // The stretches 1:100:1 give the column nearly the whole width until its limit of 800 stops
    // it. At a width of 1020 its share would be about 1000, so it stays at 800 and the two sides
    // split the rest evenly, which centres it.
    centreRow->addWidget(column, 100);
    centreRow->addStretch(1);
    auto* scroll = newScrollArea(centre);

    ButtonWidgetOptions primary;
    primary.style = ButtonDefaultStyle::Primary;
    primary.key = QStringLiteral("Btn cadastrar");
    auto* cadastrarButton = new ButtonWidget([this] { cadastrar(); }, QStringLiteral("Cadastrar"), primary);

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(15, 15, 15, 15);
    bodyLayout->setSpacing(15);
    // Just the form scrolls; the button row is added under the scroll area and stays in view. It
    // repeats the 800 limit and the stretches so that it lines up with the form.
    bodyLayout->addWidget(scroll, 1);
    cadastrarButton->setMaximumWidth(800);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cadastrarButton, 100);
    buttonRow->addStretch(1);
    bodyLayout->addLayout(buttonRow);

    sugestoesEmail_ = new ListaEmailsWidget(email_);
    sugestoesEmail_->mostrarSoComTeclado();

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(new AppBarWidget(title));
    contentLayout->addWidget(body, 1);
    contentLayout->addWidget(sugestoesEmail_);

    loadingText_ = new QLabel;
    loadingText_->setObjectName(QStringLiteral("Texto carregando"));
    loading_ = new LoadWidget(false, loadingText_);
    auto* stack = new QStackedLayout(this);
    // StackAll keeps both layers visible and merely raises the current one, so the loading layer
    // must be the current widget to lie over the content.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(content);
    stack->addWidget(loading_);
    stack->setCurrentWidget(loading_);

    const auto refreshLoading = [this] {
        const QString text = controller_->loadingText();
        loadingText_->setText(text.isEmpty() ? QStringLiteral("Carregando...") : text);
        loading_->setShown(controller_->isLoading());
    };
    // The signal tells of changes alone, so the state at opening is read once by hand.
    refreshLoading();
    // The controller is shared and can outlive this page; passing this as the context ends the
    // connection with the page.
    connect(controller_.get(), &PrimeiroCadastroController::loadingChanged, this, refreshLoading);
    // Focus waits for the event loop because the page is not on screen during its constructor.
    // With the edit as context, the call is dropped if the field dies first.
    QTimer::singleShot(0, nome->lineEdit(), [edit = nome->lineEdit()] { edit->setFocus(); });
}

// 529.982.247-25 leaves 11 characters and is a CPF; 12.345.678/0001-95 leaves 14 and is not. A
// missing number leaves 0, so the message then speaks of a CNPJ.
bool PrimeiroCadastroPage::isCpf() const {
    return StringExtension::removerMaskCpfCnpj(cpfCnpj_.value_or(QString())).size() == 11;
}

QString PrimeiroCadastroPage::mensagem(bool isCpf) {
    return QStringLiteral("Não encontramos nenhum cadastro com esse ") +
           (isCpf ? QStringLiteral("CPF") : QStringLiteral("CNPJ")) + QStringLiteral(".\nVamos realizar o seu cadastro?");
}

QCoro::Task<> PrimeiroCadastroPage::selecionarCidade() {
    // The page can be destroyed while the search is open, so no member may be touched after the
    // wait until this pointer has been checked.
    QPointer<PrimeiroCadastroPage> self(this);
    co_await controller_->cidadeBusca().select();
    if (!self) co_return;
    try {
        // The choice is read back from the search controller; null means no city, which empties
        // both the store and the field.
        CidadeStore* cidade = controller_->cidadeBusca().cidade();
        controller_->primeiroCadastro()->setCidade(cidade ? std::optional<CidadeDto>(cidade->toDto()) : std::nullopt);
        cidade_->setText(cidade ? cidade->display().value_or(QString()) : QString());
        // Before a failed try the form stays quiet; after one, the city is checked again here so
        // that its error follows the new choice.
        if (form_->autovalidate()) cidade_->validate();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

void PrimeiroCadastroPage::cadastrar() {
    // Stops a second press from sending another registration while one is running.
    if (controller_->isLoading()) return;
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        return;
    }
    // Saving runs the onSaved callbacks. It must come before the controller's call, which receives
    // no form data and relies on the store.
    form_->save();
    QPointer<PrimeiroCadastroPage> self(this);
    // A null failure means success, and the page then has nothing left to do. The failure is
    // dropped without a dialog when the page is already gone.
    controller_->cadastrar([self](std::exception_ptr failure) {
        if (failure && self) ErrorDialog::show(self, failure);
    });
}
