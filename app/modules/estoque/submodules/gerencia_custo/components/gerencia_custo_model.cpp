#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"

#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

GerenciaCustoModel::GerenciaCustoModel(GerenciaCustoController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller) {
    connect(controller_, &GerenciaCustoController::changed, this, &GerenciaCustoModel::recarregar);
    recarregar();
}

void GerenciaCustoModel::recarregar() {
    beginResetModel();
    produtosComItensIguais_.clear();
    for (const std::shared_ptr<GerenciaCustoStore>& r : controller_->gerenciaCustosItensIguais())
        produtosComItensIguais_.insert(r->produto().base().id);
    endResetModel();
}

int GerenciaCustoModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(controller_->gerenciaCustosDisplay().size());
}

int GerenciaCustoModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colunas; }

const std::shared_ptr<GerenciaCustoStore>& GerenciaCustoModel::registro(int row) const { return controller_->gerenciaCustosDisplay().at(row); }

bool GerenciaCustoModel::temItensIguais(int row) const { return produtosComItensIguais_.contains(registro(row)->produto().base().id); }

QVariant GerenciaCustoModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const GerenciaCustoStore& r = *registro(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case produto: return r.produto().descricao();
        case precoCusto: return DoubleExtension::money(r.precoCusto());
        case outrosCustos: return DoubleExtension::percent(r.outrosCustos());
        case margem: return r.margemTexto();
        case precoVenda: return r.precoVendaTexto();
        default: return {};
        }
    }
    if (role == Qt::ForegroundRole && index.column() == margem && !(r.margem() > 0)) return AppTheme::error();
    return {};
}

QVariant GerenciaCustoModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case produto: return QStringLiteral("Produto");
    case precoCusto: return QStringLiteral("Preço de custo");
    case outrosCustos: return QStringLiteral("Outros custos");
    case margem: return QStringLiteral("Margem");
    case precoVenda: return QStringLiteral("Preço de venda");
    default: return {};
    }
}

Qt::ItemFlags GerenciaCustoModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == margem || index.column() == precoVenda) f |= Qt::ItemIsEditable;
    return f;
}

void GerenciaCustoModel::editar(int row, Coluna coluna, const QString& texto) {
    GerenciaCustoStore& r = *registro(row);
    if (coluna == margem)
        controller_->editarMargem(r, texto);
    else
        controller_->editarPrecoVenda(r, texto);
    emit dataChanged(index(row, margem), index(row, precoVenda));
}

void GerenciaCustoModel::informarPrecoVenda(int row, double valor) {
    controller_->informarPrecoVenda(*registro(row), valor);
    emit dataChanged(index(row, produto), index(row, precoVenda));
}
