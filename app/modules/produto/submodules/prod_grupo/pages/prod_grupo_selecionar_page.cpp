/*
 * Lets the operator tick several groups and closes with the chosen rows. The constructor builds
 * the search bar, a stack of three views and the confirm button, then loads the rows at once.
 * Every load or search is followed by mostrar, which refreshes the model and picks the view.
 * Confirming asks the caller's callbacks in turn, and the route is popped only if neither of them
 * stops it.
 */
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_selecionar_page.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/produto/submodules/prod_grupo/pages/grupo_selecionar_model.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/load_widget.h"

ProdGrupoSelecionarPage::ProdGrupoSelecionarPage(std::shared_ptr<ProdGrupoSelecionarController> controller,
                                                 const GrupoSelecionarDto& dto, OnSave onSave, OnValidate onValidate,
                                                 QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), onSave_(std::move(onSave)), onValidate_(std::move(onValidate)) {
    setObjectName(QStringLiteral("ProdGrupoSelecionarPage"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new SearchBarWidget(QStringLiteral("Grupos"), QStringLiteral("Digite para buscar"),
                                          [this](const std::optional<QString>& texto) {
                                              // A missing search text counts as an empty one.
                                              controller_->search(texto.value_or(QString()));
                                              mostrar();
                                          }));

    // mostrar picks these by position, so the order matters: 0 loading, 1 no groups, 2 the list.
    corpo_ = new QStackedWidget(this);
    corpo_->addWidget(new LoadWidget(true, nullptr, true));
    auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum grupo cadastrado."));
    vazio->setObjectName(QStringLiteral("Nenhum grupo cadastrado."));
    corpo_->addWidget(vazio);
    auto* lista = new QWidget;
    auto* listaLayout = new QVBoxLayout(lista);
    listaLayout->setContentsMargins(16, 12, 16, 0);
    auto* aviso = new QLabel(QStringLiteral("O sistema notificará caso informe um produto que não esteja em um dos grupos "
                                            "selecionados.\nAlém disso, exibirá os produtos que possuem estoque e não foram "
                                            "contados."),
                             lista);
    aviso->setWordWrap(true);
    listaLayout->addWidget(aviso);
    view_ = new QListView(lista);
    view_->setObjectName(QStringLiteral("GruposSelecionar"));
    view_->setUniformItemSizes(false);
    view_->setSpacing(4);
    // The view is the model's parent, so the model is deleted together with it.
    model_ = new GrupoSelecionarModel(controller_, view_);
    view_->setModel(model_);
    listaLayout->addWidget(view_, 1);
    corpo_->addWidget(lista);
    coluna->addWidget(corpo_, 1);
    // Below the list rather than in the app bar, so the choice can be confirmed while searching.
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 12);
    rodape->addStretch(1);
    auto* confirmar = new QPushButton(QStringLiteral("CONFIRMAR"), this);
    confirmar->setObjectName(QStringLiteral("Confirmar"));
    confirmar->setIcon(QIcon(AppIcons::check(20, Qt::black)));
    // The local button has the same name as the method, so the call needs `this->`.
    connect(confirmar, &QPushButton::clicked, this, [this] { this->confirmar(); });
    rodape->addWidget(confirmar);
    coluna->addLayout(rodape);

    // Has to be set before the load, which reads it to leave groups out.
    controller_->gruposIgnorados = dto.gruposIgnorados;
    try {
        controller_->load(dto.gruposMarcados);
    } catch (...) {
        // A failed load does not stop the page from opening: the error is shown, and mostrar then
        // finds no rows and brings up the empty view.
        ErrorDialog::show(this, std::current_exception());
    }
    mostrar();
}

void ProdGrupoSelecionarPage::mostrar() {
    // The model is reset first, so the list never becomes visible with rows from before the
    // change.
    model_->recarregar();
    if (controller_->isLoading())
        corpo_->setCurrentIndex(0);
    else
        corpo_->setCurrentIndex(controller_->gruposDisplayed().isEmpty() ? 1 : 2);
}

QCoro::Task<> ProdGrupoSelecionarPage::confirmar() {
    // The page may be destroyed while the coroutine waits below; the guarded pointer turns null
    // then, and is checked before the page is used again.
    QPointer<ProdGrupoSelecionarPage> self(this);
    std::exception_ptr failure;
    try {
        // A copy of the list, so a search made while waiting does not alter what is being
        // confirmed. The row objects themselves are still shared.
        const GruposSelecionar exibidos = controller_->gruposDisplayed();
        // Only an explicit false keeps the page open; true, no answer or no callback at all goes
        // on.
        if (onSave_ && onSave_(exibidos) == std::optional<bool>(false)) co_return;
        // Everything the work needs is captured by value, so it does not reach back into the page.
        auto escolher = [exibidos, todos = controller_->grupos(), validar = onValidate_](LoadingDialogController&) {
            GruposSelecionar escolha;
            for (const auto& linha : exibidos)
                if (linha->selecionado() || linha->modificado()) escolha << linha;
            // No value keeps the choice as it is, whereas an empty list is a value and replaces it
            // with nothing.
            if (validar)
                if (std::optional<GruposSelecionar> trocada = validar(escolha, todos)) escolha = *trocada;
            return escolha;
        };
        const GruposSelecionar escolhidos =
            co_await LoadingDialog::inProgress(this, QStringLiteral("Salvando grupos..."), std::move(escolher));
        // The result travels as a GruposSelecionar inside a QVariant, and whoever opened the route
        // must read it as that type.
        if (self) Navigator::instance().popRoute(QVariant::fromValue(escolhidos));
    } catch (...) {
        failure = std::current_exception();
    }
    // Shown after the try block has ended. If the page is gone by now, the failure is dropped, as
    // there is nothing left to show it on.
    if (self && failure) ErrorDialog::show(this, failure);
}
