#pragma once

#include "backend/auth/auth_interfaces.h"
#include "backend/cloud/cloud_server_interface.h"

namespace zarvo::common::backend {

/// The cloud-save service, over HTTPS. The blocking calls need a client that is logged in; the others log in by
/// themselves. Every failure is logged and answered as `Error`.
class CloudServer final : public ICloudServer {
 public:
  CloudServer(Uri baseUri, std::shared_ptr<IZarvoAuth> zarvoAuth)
      : baseUri(std::move(baseUri)), zarvoAuth(std::move(zarvoAuth)) {}

  RoutineHandle ListItemsAsync(CloudServerItemsRequestCompleteHandler completeHandler) override;
  CloudServerAnswer ListItems() override;
  RoutineHandle UpdateItemsAsync(const CloudItems& items,
                                 CloudServerItemsRequestCompleteHandler completeHandler) override;
  CloudServerAnswer UpdateItems(const CloudItems& items) override;
  RoutineHandle CommitItemsAsync(const CloudItems& items,
                                 CloudServerItemsRequestCompleteHandler completeHandler) override;
  CloudServerAnswer CommitItems(const CloudItems& items) override;

  /// Writes an answer to the log, for a developer to read.
  static void LogResult(std::string_view method, const CloudServerAnswer& answer);

  Uri baseUri;
  std::shared_ptr<IZarvoAuth> zarvoAuth;
  /// Seconds; 0 is the web client's default.
  float timeout = 0;

 private:
  http::RequestPtr CreateListRequest() const;
  http::RequestPtr CreateUpdateRequest(const CloudItems& items) const;
  http::RequestPtr CreateCommitRequest(const CloudItems& items) const;
  http::RequestPtr CreateRequest(std::string_view method, std::string_view path) const;
  CloudServerAnswer Send(const http::RequestPtr& request) const;
  RoutineHandle SendAsync(http::RequestPtr request, CloudServerItemsRequestCompleteHandler completeHandler) const;
};

}  // namespace zarvo::common::backend
