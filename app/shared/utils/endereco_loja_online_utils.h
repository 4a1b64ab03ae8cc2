#pragma once

#include <QString>

// The public addresses of a store's two ordering channels on the catalogue platform:
// "https://<sub-domain>.<domain>", where the domain is a deployment setting of each channel.
// The settings have no built-in value: an address printed on a table or sent to customers
// must point at the host this installation's company actually serves.
namespace EnderecoLojaOnlineUtils {

inline constexpr const char* kDominioMenuDigitalSetting = "OSKEL_MENU_DIGITAL_DOMINIO";
inline constexpr const char* kDominioCatalogoOnlineSetting = "OSKEL_CATALOGO_ONLINE_DOMINIO";

// "Catálogo Online" (catalogo true) or "Menu Digital".
QString nomeCanal(bool catalogo);

// The channel's domain, trimmed. Fails with DeploymentSettingException when its setting is
// missing.
QString dominio(bool catalogo);

// The sub-domain trimmed and in lower case when it is one DNS label (letters, digits and
// inner hyphens, at most 63). Anything else (blank, a dot, a slash, an "@") fails with a
// message naming the channel, so text from elsewhere cannot point an address at another host.
QString rotulo(const QString& subdominio, bool catalogo);

// "https://" + rotulo(subdominio) + "." + dominio(catalogo); fails as those do.
QString endereco(const QString& subdominio, bool catalogo);

}  // namespace EnderecoLojaOnlineUtils
