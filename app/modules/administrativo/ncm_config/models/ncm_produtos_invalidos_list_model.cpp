/*
 * Presents the controller's displayed rows to a Qt view as a flat checkable list. The model keeps
 * no copy of the rows: rowCount, data and setData go to the controller on each call, so a change
 * signalled by the controller is turned into a model reset. Ticks travel the other way, from the
 * view through setData into the row object, followed by dataChanged for whoever watches the model.
 * The two static helpers build the second and third lines of a row's text.
 */
#include "app/modules/administrativo/ncm_config/models/ncm_produtos_invalidos_list_model.h"

#include "app/modules/administrativo/ncm_config/controllers/ncm_produtos_invalidos_controller.h"

NcmProdutosInvalidosListModel::NcmProdutosInvalidosListModel(std::shared_ptr<NcmProdutosInvalidosController> controller,
                                                             QObject* parent)
    : QAbstractListModel(parent), controller_(std::move(controller)) {
    // The controller already holds the new list when this runs, so the empty reset only makes the
    // views ask again. Passing this as context ends the connection with the model.
    connect(controller_.get(), &NcmProdutosInvalidosController::produtosDisplayedChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int NcmProdutosInvalidosListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(controller_->produtosDisplayed().size());
}

// A blank code, spaces included, gives "Grãos  ·  Sem NCM"; otherwise the result is like "Grãos  ·
// NCM: 10063021 ", with a trailing space.
QString NcmProdutosInvalidosListModel::linhaNcm(const QString& grupo, const QString& ncm) {
    return grupo + QStringLiteral("  ·  ") +
           (ncm.trimmed().isEmpty() ? QStringLiteral("Sem NCM") : QStringLiteral("NCM: ") + ncm + QLatin1Char(' '));
}

// The space goes in front of each code and the join adds a bare comma, so codes 111 and 222 give
// "Cód. barras: 111, 222".
QString NcmProdutosInvalidosListModel::linhaCodigosBarras(const QString& subgrupo, const QStringList& codigos) {
    QStringList comEspaco;
    for (const QString& codigo : codigos) comEspaco << QLatin1Char(' ') + codigo;
    return subgrupo + QStringLiteral("  ·  ") +
           (codigos.isEmpty() ? QStringLiteral("Sem cód. de barras")
                              : QStringLiteral("Cód. barras:") + comEspaco.join(QStringLiteral(",")));
}

QVariant NcmProdutosInvalidosListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ProdutoAlteracaoNcmStore& linha = *controller_->produtosDisplayed().at(index.row());
    const ProdutoDto& produto = linha.produto();
    switch (role) {
    case Qt::DisplayRole: {
        QStringList codigos;
        for (const ProdCodBarrasDto& codigo : produto.codigosBarras) codigos << codigo.codigoBarra;
        // The NCM comes from the row and not from produto, which lets a code typed but not yet
        // saved show in the list.
        return produto.descricao + QLatin1Char('\n') + linhaNcm(produto.prodGrupo.descricao, linha.ncm()) +
               QLatin1Char('\n') + linhaCodigosBarras(produto.prodSubgrupo.descricao, codigos);
    }
    case Qt::CheckStateRole:
        return linha.selecionado() ? Qt::Checked : Qt::Unchecked;
    case Qt::UserRole:
        return produto.base ? produto.base->id : QString();
    default:
        return {};
    }
}

bool NcmProdutosInvalidosListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) return false;
    // Qt::PartiallyChecked counts as not selected, since the value is compared with Qt::Checked
    // alone.
    controller_->produtosDisplayed().at(index.row())->setSelecionado(value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags NcmProdutosInvalidosListModel::flags(const QModelIndex& index) const {
    // Without this flag Qt's standard delegate draws the box but ignores clicks on it.
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}
