#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/shared/router/binding.h"

class Injector;
class ISincService;

// The company's synchronised entities, one row each, in the fixed order in which the sync
// engine looks them up and runs the initial loads. A row whose entity's sync service is not
// built yet has no factory: its outbox rows wait in the queue and its feed entries are skipped
// until it has one.
namespace AppSincServices {

struct Linha {
    const char* servico;
    QString nomeEntidade;
    QString endPoint;
    QString descricao;
    std::function<std::shared_ptr<ISincService>(Injector&)> criar;
    // Records per request of the initial upload and per page of the initial download.
    int porRequisicao = 300;
    int porRequisicaoBuscaInicial = 1000;
};

// The root's bindings of the sync services built, each once for the process and answered
// also by its entity's interface, which feature services write through.
std::vector<Binding> binds();

const std::vector<Linha>& linhas();
// The services of the rows that have one, built from the bindings, in the rows' order.
QList<std::shared_ptr<ISincService>> servicos(Injector& injector);
// The entity names of the rows without a service yet.
QStringList entidadesSemServico();
// The service of the entity's row, none while it has none: for a service that fetches the
// records a downloaded one refers to.
std::shared_ptr<ISincService> servicoDaEntidade(Injector& injector, const QString& nomeEntidade);
// Fetches a referenced record of one of `entidades` through its row's service. The services are
// looked up now, where the injector may be used, never when a fetch runs on the sync's thread:
// waiting there for the interface thread could wait for ever while that thread waits for the
// cycle to end (closing or rebuilding the application). An entity without a service yet fails
// as its writes do.
BuscaReferencia buscaPeloRegistro(Injector& injector, const QStringList& entidades);

}  // namespace AppSincServices
