#include "app/modules/administrativo/dados_empresa/pages/dados_empresa_page.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/dados_empresa/components/campos_padroes_dados_empresa.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

DadosEmpresaPage::DadosEmpresaPage(std::shared_ptr<DadosEmpresaController> controller,
                                   std::shared_ptr<ICidadeService> cidades, Args args, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), cidades_(std::move(cidades)), args_(args) {
    setObjectName(QStringLiteral("DadosEmpresaPage"));
    controller_->setProximaEtapaAoSalvar(args_.isPrimeirosPassos);

    auto* conteudo = new QWidget;
    campos_ = new QVBoxLayout(conteudo);
    campos_->setContentsMargins(0, 0, 0, 0);

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("DadosEmpresaScaffold");
    if (args_.isPrimeirosPassos) {
        auto* pularButton = new QPushButton(QStringLiteral("PULAR"));
        pularButton->setObjectName(QStringLiteral("btn pular config dados empresa"));
        pularButton->setFlat(true);
        pularButton->setCursor(Qt::PointingHandCursor);
        pularButton->setStyleSheet(QStringLiteral("QPushButton { font-weight: 600; border: none; padding: 8px 12px; }"));
        connect(pularButton, &QPushButton::clicked, this, &DadosEmpresaPage::pular);
        options.actions = {pularButton};
        options.saveButtonText = QStringLiteral("Continuar");
    }
    // The fields take their texts from the record once it is read.
    options.onLoaded = [this] {
        if (const std::optional<DadosEmpresaDto>& lido = controller_->carregado()) controller_->empresa().setDto(*lido);
        // A box made with its content: it places its card by hand and would not grow later.
        campos_->addWidget(new CenterBox(new CamposPadroesDadosEmpresa(controller_, cidades_, args_.isPrimeirosPassos,
                                                                       args_.isBackupRestaurado),
                                         CenterBoxOptions{.maxWidth = 800}));
        controller_->setFormChanged(false);
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Dados da empresa"), controller_,
                                 {conteudo}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}

void DadosEmpresaPage::pular() {
    try {
        controller_->proximaEtapa();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}
