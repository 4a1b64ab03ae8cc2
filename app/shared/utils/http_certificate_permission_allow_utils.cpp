#include "app/shared/utils/http_certificate_permission_allow_utils.h"

namespace HttpCertificatePermissionAllowUtils {

void allowAllCertificate() {
    // Accepting any server certificate would let anyone on the network pose as the update
    // server or the payment hub, so the clients keep their usual verification.
}

}  // namespace HttpCertificatePermissionAllowUtils
