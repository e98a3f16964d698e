/*
 * Lists, updates and commits cloud files by posting or getting JSON in the user's name. Each
 * operation builds its request in one `Create` method, shared by a blocking and an asynchronous
 * form. `Send` and `SendAsync` take it through the login, and `ProcessCloudItemsResponse` turns
 * whatever came back into a `CloudServerAnswer`.
 */
#include "backend/cloud/cloud_server.h"

#include "backend/auth/zarvo_auth_request_extensions.h"
#include "backend/services/json_settings.h"
#include "backend/services/zarvo_web_client.h"

namespace zarvo::common::backend {
namespace {

using engine::JsonFields;
using http::RequestPtr;
using Handler = CloudServerItemsRequestCompleteHandler;

constexpr Logger logger{"CloudServer"};
constexpr char API_GET_GET_FILE_DESCRIPTIONS[] = "api/v1/cloudsave/getfiledescriptions";
constexpr char API_POST_GET_UPDATED_FILES[] = "api/v1/cloudsave/getupdatedfiles";
constexpr char API_POST_COMMIT_FILES[] = "api/v1/cloudsave/commitfiles";

struct MetaData {
  OptionalText sourceDescription;
  OptionalText sourceInstallationId;
  int dataVersion = 0;

  void BindJson(JsonFields& fields) {
    fields("sourceDescription", sourceDescription);
    fields("sourceInstallationId", sourceInstallationId);
    fields("dataVersion", dataVersion);
  }
};

// Serves both directions. Each request fills only the fields it needs, and the optional ones tell
// a missing value from an empty one.
struct RequestItem {
  std::string name;
  OptionalText revision;
  std::optional<DateTime> lastModifiedUtc;
  std::optional<MetaData> metaData;
  std::optional<Bytes> data;

  void BindJson(JsonFields& fields) {
    fields("name", name);
    fields("revision", revision);
    fields("lastModifiedUtc", lastModifiedUtc);
    fields("metaData", metaData);
    fields("data", data);
  }

  // The flags for local changes keep their default of false, as they mean nothing for a server's
  // copy.
  CloudItem ToItem() const {
    const MetaData source = metaData.value_or(MetaData());
    CloudItem item{.name = name,
                   .revision = revision,
                   .sourceDescription = source.sourceDescription,
                   .sourceInstallationId = source.sourceInstallationId,
                   .dataVersion = source.dataVersion};
    // Without a date from the server, the item keeps the zero UTC timestamp it starts with.
    if (lastModifiedUtc) item.timestamp = *lastModifiedUtc;
    // The bytes are copied into the item, so it stays readable after the parsed response is gone.
    // With no data, `GetBytes` returns none.
    item.SetBytes(data);
    return item;
  }
};

struct RequestObject {
  std::vector<RequestItem> items;

  void BindJson(JsonFields& fields) { fields("items", items); }
};

struct ResponseObject {
  CloudServerResult result = CloudServerResult::OK;
  // Optional, so that an answer with no list stays distinct from one with an empty list.
  std::optional<std::vector<RequestItem>> items;

  void BindJson(JsonFields& fields) {
    fields("result", result);
    fields("items", items);
  }
};

CloudServerAnswer ProcessCloudItemsResponse(const http::Request& request) {
  // Must come first: the response is dereferenced below, and a request that failed may have none.
  if (!request.IsSuccessful()) {
    logger.LogError("ProcessResponse: request failed: " + request.StatusMessage());
    return {};
  }
  const auto parsed = TryParseJson<ResponseObject>(*request.GetResponse());
  if (!parsed) {
    logger.LogError("ProcessResponse: error parsing response");
    return {};
  }
  if (!parsed->items) return {parsed->result};
  CloudItems items;
  for (const RequestItem& item : *parsed->items) items.push_back(item.ToItem());
  return {parsed->result, std::move(items)};
}

}  // namespace

// The request is built before this returns; the routine only carries it through login and sending.
RoutineHandle CloudServer::ListItemsAsync(Handler completeHandler) {
  return SendAsync(CreateListRequest(), std::move(completeHandler));
}

CloudServerAnswer CloudServer::ListItems() { return Send(CreateListRequest()); }

// The items are read into the request during this call, so the caller need not keep the list until
// the answer comes.
RoutineHandle CloudServer::UpdateItemsAsync(const CloudItems& items, Handler completeHandler) {
  return SendAsync(CreateUpdateRequest(items), std::move(completeHandler));
}

CloudServerAnswer CloudServer::UpdateItems(const CloudItems& items) { return Send(CreateUpdateRequest(items)); }

RoutineHandle CloudServer::CommitItemsAsync(const CloudItems& items, Handler completeHandler) {
  return SendAsync(CreateCommitRequest(items), std::move(completeHandler));
}

CloudServerAnswer CloudServer::CommitItems(const CloudItems& items) { return Send(CreateCommitRequest(items)); }

void CloudServer::LogResult(std::string_view method, const CloudServerAnswer& answer) {
  constexpr std::string_view ItemFormat =
      "\n    [{0}]: \"{1}\",\n        revision: \"{2}\",\n        modified: {3},\n        outofdate: {4},"
      "\n        sourceDescription: {5},\n        sourceInstallationId: {6},\n        dataVersion: {7},"
      "\n        datasize: {8}";
  // Keeps a missing text, printed as null, apart from an empty one, printed as a pair of quotes.
  const auto quoted = [](const OptionalText& text) { return text ? '"' + *text + '"' : "null"; };
  std::string dump = engine::Format("{0} Result: {1}, Items: {2}", method, answer.result, answer.items ? "" : "null");
  for (int index = 0; const CloudItem& item : answer.items.value_or(CloudItems())) {
    // The size is found by fetching the content, so logging an item whose bytes lie in a file
    // reads that file.
    dump += engine::Format(ItemFormat, index++, item.name, item.revision, item.isModified, item.isOutOfDate,
                           quoted(item.sourceDescription), quoted(item.sourceInstallationId), item.dataVersion,
                           item.GetBytes().value_or(Bytes()).size());
  }
  logger.Log(dump);
}

RequestPtr CloudServer::CreateListRequest() const { return CreateRequest("GET", API_GET_GET_FILE_DESCRIPTIONS); }

RequestPtr CloudServer::CreateUpdateRequest(const CloudItems& items) const {
  RequestObject body;
  // Only name and revision are sent; the content is neither read nor uploaded.
  for (const CloudItem& item : items) body.items.push_back({item.name, item.revision});
  return WithJsonContent(CreateRequest("POST", API_POST_GET_UPDATED_FILES), body);
}

RequestPtr CloudServer::CreateCommitRequest(const CloudItems& items) const {
  RequestObject body;
  // Every item passed in is sent, whatever its `isModified` says, so the choice is the caller's.
  // The local timestamp is not part of the request.
  for (const CloudItem& item : items) {
    const MetaData source{item.sourceDescription, item.sourceInstallationId, item.dataVersion};
    // `GetBytes` runs now, so the request carries the content as it is at this moment. An item
    // without content goes out with no data.
    body.items.push_back({.name = item.name, .revision = item.revision, .metaData = source, .data = item.GetBytes()});
  }
  return WithJsonContent(CreateRequest("POST", API_POST_COMMIT_FILES), body);
}

RequestPtr CloudServer::CreateRequest(std::string_view method, std::string_view path) const {
  return http::WithTimeout(ZarvoWebClient::CreateRequest(method, baseUri.Resolve(path)), timeout);
}

CloudServerAnswer CloudServer::Send(const RequestPtr& request) const {
  // Does not throw when the login or the sending fails; the error is on the request, where the
  // next line finds it.
  SendAuthenticated(request, *zarvoAuth);
  return ProcessCloudItemsResponse(*request);
}

RoutineHandle CloudServer::SendAsync(RequestPtr request, Handler completeHandler) const {
  // Captures the handler by copy and nothing of this object, so the answer can still be delivered
  // after the `CloudServer` is gone.
  const auto answer = [completeHandler](const RequestPtr& sent, bool) {
    completeHandler(ProcessCloudItemsResponse(*sent));
  };
  // The routine shares ownership of the login for the same reason, and the callback belongs to the
  // program and not to this object.
  return SendAuthenticatedAsync(std::move(request), zarvoAuth, {engine::Owner::Program(), answer});
}

}  // namespace zarvo::common::backend
