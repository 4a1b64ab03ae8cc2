/*
 * Builds one placeholder page and serves it for every path of a feature: the root and each extra
 * path given at construction. The router calls the shared builder with the route's arguments, and
 * the path in them decides which shortcut buttons that page shows. Each call makes a new widget
 * tree, so pages share only the title and shortcut list copied into the builder.
 */
#include "app/app_module_provisorio.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

AppModuleProvisorio::AppModuleProvisorio(QString titulo, QStringList paginas, QList<Atalho> atalhos)
    : titulo_(std::move(titulo)), paginas_(std::move(paginas)), atalhos_(std::move(atalhos)) {}

std::vector<ModuleRoute> AppModuleProvisorio::routes() const {
    // Copied into locals so the builder captures values instead of `this`, and a route kept after
    // the module is gone still has valid data.
    const QString titulo = titulo_;
    const QList<Atalho> atalhos = atalhos_;
    const auto page = [titulo, atalhos](Injector&, const RouteArgs& args) -> QWidget* {
        auto* widget = new QWidget;
        widget->setObjectName(QStringLiteral("Pagina provisoria"));
        widget->setProperty("titulo", titulo);
        // The layout reparents whatever is added to it to `widget`, so deleting the page frees its
        // labels and buttons.
        auto* layout = new QVBoxLayout(widget);
        auto* caption = new QLabel(titulo);
        caption->setObjectName(QStringLiteral("Titulo pagina"));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(AppTheme::current().font(24, QFont::DemiBold));
        // The operator reads the sentence alone; which route led here is for the developer's log.
        qInfo().noquote() << "Tela provisória aberta:" << args.path;
        auto* note = new QLabel(QStringLiteral("Esta tela estará disponível em breve."));
        note->setObjectName(QStringLiteral("Aviso pagina provisoria"));
        note->setAlignment(Qt::AlignCenter);
        auto* voltar = new QPushButton(QStringLiteral("Voltar"));
        voltar->setObjectName(QStringLiteral("Btn voltar"));
        // A placeholder that stands alone (an onboarding step not built yet replaced the whole
        // stack) has nothing to go back to: it leads to the home screen instead.
        QObject::connect(voltar, &QPushButton::clicked, widget, [] {
            if (Navigator::instance().canPop()) Navigator::instance().pop();
            else Modular::instance().pushReplacementNamed(route().module(QStringLiteral("dashboard")).to());
        });
        layout->addStretch();
        layout->addWidget(caption);
        layout->addWidget(note);
        layout->addWidget(voltar, 0, Qt::AlignHCenter);
        for (const Atalho& atalho : atalhos) {
            // Compares by suffix: `pagina` "/adicionar" matches the path "/produto/adicionar",
            // while an empty `pagina` matches every path.
            if (!args.path.endsWith(atalho.pagina)) continue;
            auto* botao = new QPushButton(atalho.titulo);
            botao->setObjectName(atalho.titulo);
            // `rota` is captured by value because the click comes after the loop's reference has
            // ended.
            QObject::connect(botao, &QPushButton::clicked, widget,
                             [rota = atalho.rota] { Modular::instance().pushNamed(rota); });
            layout->addWidget(botao, 0, Qt::AlignHCenter);
        }
        layout->addStretch();
        return widget;
    };
    std::vector<ModuleRoute> routes{ModuleRoute::child(QStringLiteral("/"), page)};
    for (const QString& pagina : paginas_) routes.push_back(ModuleRoute::child(pagina, page));
    return routes;
}
