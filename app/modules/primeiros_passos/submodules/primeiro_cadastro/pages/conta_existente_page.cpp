#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/pages/conta_existente_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/controllers/primeiro_cadastro_controller.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/stores/primeiro_cadastro_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"

ContaExistentePage::ContaExistentePage(std::shared_ptr<PrimeiroCadastroController> controller, QString title,
                                       QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ContaExistentePage"));
    PrimeiroCadastroStore* store = controller_->primeiroCadastro();

    form_ = new FormWidget;
    form_->setMaximumWidth(560);
    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(0);
    auto* nomeApp = new QLabel(AppController::instance().customizacaoApp().appName);
    nomeApp->setObjectName(QStringLiteral("Nome aplicativo"));
    nomeApp->setAlignment(Qt::AlignCenter);
    nomeApp->setFont(AppTheme::current().font(22, QFont::Medium));
    fields->addWidget(nomeApp);
    fields->addSpacing(15);
    auto* texto = new QLabel(QStringLiteral("Utilize o seu CPF ou CNPJ para ativar a sua conta."));
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    fields->addWidget(texto);
    fields->addSpacing(15);
    auto* cpfCnpj = new TextFormFieldWidget({
        .label = QStringLiteral("CPF/CNPJ"),
        .required = true,
        .validators = {std::make_shared<CnpjCpfValidator>()},
        .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cnpjCpf()),
        .onSaved = [store](const QString& text) { store->setCpfCnpj(text); },
        .key = QStringLiteral("TextForm CPF/CNPJ"),
    });
    fields->addWidget(cpfCnpj);
    fields->addStretch(1);
    connect(cpfCnpj->lineEdit(), &QLineEdit::returnPressed, this, &ContaExistentePage::ativarConta);

    auto* centre = new QWidget;
    auto* centreRow = new QHBoxLayout(centre);
    centreRow->setContentsMargins(15, 30, 15, 15);
    centreRow->addWidget(form_, 1);
    auto* scroll = newScrollArea(centre);

    ButtonWidgetOptions primary;
    primary.style = ButtonDefaultStyle::Primary;
    primary.key = QStringLiteral("Btn ativar conta cpf/cnpj");
    auto* ativar = new ButtonWidget([this] { ativarConta(); }, QStringLiteral("Ativar conta"), primary);
    ativar->setMaximumWidth(560);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(15, 15, 15, 15);
    buttonRow->addWidget(ativar);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(new AppBarWidget(title));
    contentLayout->addWidget(scroll, 1);
    contentLayout->addLayout(buttonRow);

    // The operator sees one word for the lookup and the activation that follows it.
    auto* aguarde = new QLabel(QStringLiteral("Aguarde..."));
    aguarde->setObjectName(QStringLiteral("Texto carregando"));
    loading_ = new LoadWidget(false, aguarde);
    auto* stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(content);
    stack->addWidget(loading_);
    stack->setCurrentWidget(loading_);
    connect(controller_.get(), &PrimeiroCadastroController::loadingChanged, this,
            [this] { loading_->setShown(controller_->isLoading()); });
    loading_->setShown(controller_->isLoading());
    QTimer::singleShot(0, cpfCnpj->lineEdit(), [edit = cpfCnpj->lineEdit()] { edit->setFocus(); });
}

void ContaExistentePage::ativarConta() {
    if (controller_->isLoading()) return;
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        return;
    }
    form_->save();
    QPointer<ContaExistentePage> self(this);
    controller_->entrarUsandoCnpj([self](std::exception_ptr failure) {
        if (failure && self) ErrorDialog::show(self, failure);
    });
}
