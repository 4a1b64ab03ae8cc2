#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>

// One text line of a report row: its texts spread over the row, the first on the left cut
// with an ellipsis, the last on the right, any between them centred.
struct LinhaRelatorioTexto {
    QStringList textos;
    // The row's title line (larger, in the text colour); otherwise small grey text.
    bool destaque = false;
    // Overrides the line's colour when valid.
    QColor cor{};
    // Overrides the last text's colour when valid; with `selo`, that text stands in a small
    // box of its colour, faintly filled.
    QColor corDireita{};
    bool selo = false;
};

using LinhaRelatorio = QList<LinhaRelatorioTexto>;

// The rows of a report listing, each made when it is painted from the position of its record:
// a listing of hundreds of thousands of records keeps only the records, never their texts.
class LinhasRelatorioModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setLinhas(int quantidade, std::function<LinhaRelatorio(int)> linha);
    LinhaRelatorio linha(int row) const { return linha_(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : quantidade_; }
    // Every text of the row, joined with " | ".
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int quantidade_ = 0;
    std::function<LinhaRelatorio(int)> linha_;
};
