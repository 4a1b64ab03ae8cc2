#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/log_autenticacao_model.h"

#include "pkg_utils/extensions/date_time_extension.h"

LogAutenticacaoModel::LogAutenticacaoModel(std::shared_ptr<LogAutenticacaoController> controller, QObject* parent)
    : QAbstractListModel(parent), controller_(std::move(controller)) {
    connect(controller_.get(), &LogAutenticacaoController::logsDisplayChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int LogAutenticacaoModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(controller_->quantidadeExibida());
}

QVariant LogAutenticacaoModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RegistroAutenticacaoDto& r = controller_->exibido(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case titulo:
            return EnumTipoAutenticacaoExtension::descricao(r.tipoAutenticacao);
        case autorizada:
            return r.autorizada;
        case detalhes:
            return r.detalhes;
        case operador:
            return r.operadorLogado.nome;
        case dispositivo:
            return r.nomeDispositivo;
        case autorizador:
            return r.operadorAutorizador ? r.operadorAutorizador->nome : QString();
        case dataHora: {
            const QDateTime criado = r.base ? r.base->dataHoraCriado : QDateTime();
            return criado.isValid() ? DateTimeExtension::formatted(criado) : QString();
        }
        default:
            return {};
    }
}
