#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QListWidget;

// One row of a fiscal code table: the code as text and its description.
struct CodigoFiscalSearchItem {
    QString codigo;
    QString descricao;

    QString display() const { return codigo + QStringLiteral(" - ") + descricao; }
};

// A page that lists a fiscal code table under a search bar: typing keeps the rows whose code
// holds the text anywhere (codes are text: "0" finds "01") or whose description holds it in
// any letter case; a tap closes the page with that row, leaving it otherwise answers none.
class CodigoFiscalSearchWidget : public QWidget {
    Q_OBJECT
public:
    CodigoFiscalSearchWidget(const QString& titulo, const QString& dica, QList<CodigoFiscalSearchItem> itens,
                             QWidget* parent = nullptr);

    // The positions, in the given order, of the rows a query leaves; every row without one.
    static QList<int> visiveis(const QList<CodigoFiscalSearchItem>& itens, const std::optional<QString>& query);

    QListWidget* lista() const { return lista_; }
    void setQuery(const std::optional<QString>& query);

    // Pushes the page; the position of the row tapped, none when it was left.
    static QCoro::Task<std::optional<int>> show(QString titulo, QString dica, QList<CodigoFiscalSearchItem> itens);

    // The same over a table's own records, which have a `codigo` (text, or a number matched
    // in its decimal form) and a `descricao`.
    template <typename Row>
    static QCoro::Task<std::optional<Row>> escolher(QString titulo, QString dica, QList<Row> rows) {
        QList<CodigoFiscalSearchItem> itens;
        for (const Row& row : rows) itens << CodigoFiscalSearchItem{comoTexto(row.codigo), row.descricao};
        const std::optional<int> escolhido = co_await show(std::move(titulo), std::move(dica), std::move(itens));
        if (!escolhido) co_return std::nullopt;
        co_return rows.at(*escolhido);
    }

private:
    static QString comoTexto(const QString& codigo) { return codigo; }
    static QString comoTexto(int codigo) { return QString::number(codigo); }

    QList<CodigoFiscalSearchItem> itens_;
    QList<int> visiveis_;
    QListWidget* lista_;
};
