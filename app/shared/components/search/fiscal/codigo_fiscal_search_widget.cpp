/*
 * Filters a list of fiscal codes as the search text changes and answers with the position of the
 * row clicked. Each query goes through setQuery, which takes the surviving positions from
 * visiveis, keeps them in visiveis_ and refills the list in that same order. Row n on screen
 * therefore stands for itens_[visiveis_[n]], and a click pops the route with that original
 * position. The static show pushes the page and turns the route's answer into an optional
 * position.
 */
#include "app/shared/components/search/fiscal/codigo_fiscal_search_widget.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

CodigoFiscalSearchWidget::CodigoFiscalSearchWidget(const QString& titulo, const QString& dica,
                                                   QList<CodigoFiscalSearchItem> itens, QWidget* parent)
    : QWidget(parent), itens_(std::move(itens)) {
    setObjectName(QStringLiteral("CodigoFiscalSearchWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#CodigoFiscalSearchWidget { background: %1; }").arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(new SearchBarWidget(titulo, dica, [this](const std::optional<QString>& texto) { setQuery(texto); }));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("CodigoFiscalSearchLista"));
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setWordWrap(true);
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setStyleSheet(QStringLiteral("QListWidget::item { padding: 15px 0px; border-bottom: 1px solid %1; }")
                              .arg(AppTheme::lightGrey().name()));
    auto* margem = new QVBoxLayout;
    margem->setContentsMargins(15, 0, 15, 15);
    margem->addWidget(lista_);
    coluna->addLayout(margem, 1);
    // The clicked row is translated through visiveis_ before it leaves the page: if a query left
    // positions 1 and 3, a click on row 1 answers 3.
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int linha = lista_->row(item);
        if (linha >= 0 && linha < visiveis_.size()) Navigator::instance().popRoute(visiveis_[linha]);
    });
    // The first fill comes after lista_ is created, since setQuery writes to it.
    setQuery(std::nullopt);
}

QList<int> CodigoFiscalSearchWidget::visiveis(const QList<CodigoFiscalSearchItem>& itens,
                                              const std::optional<QString>& query) {
    QList<int> linhas;
    const QString texto = query.value_or(QString());
    // An absent query and an empty one both keep every row. The text is not trimmed, so typed
    // spaces must match too.
    for (int i = 0; i < itens.size(); ++i)
        if (texto.isEmpty() || itens[i].codigo.contains(texto) ||
            itens[i].descricao.toLower().contains(texto.toLower()))
            linhas << i;
    return linhas;
}

void CodigoFiscalSearchWidget::setQuery(const std::optional<QString>& query) {
    // The positions and the list change together; the click handler relies on their row numbers
    // agreeing.
    visiveis_ = visiveis(itens_, query);
    lista_->clear();
    for (int i : visiveis_) lista_->addItem(itens_[i].display());
}

QCoro::Task<std::optional<int>> CodigoFiscalSearchWidget::show(QString titulo, QString dica,
                                                             QList<CodigoFiscalSearchItem> itens) {
    auto* pagina = new CodigoFiscalSearchWidget(titulo, dica, std::move(itens));
    const RouteAnswer resposta = co_await Navigator::instance().push(pagina, QStringLiteral("/codigo_fiscal/buscar"));
    // No answer, or one that is not a number, becomes nullopt, which keeps position 0 a real
    // choice.
    if (!resposta || !resposta->canConvert<int>()) co_return std::nullopt;
    co_return resposta->toInt();
}
