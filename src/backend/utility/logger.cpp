/*
 * Long messages are cut by pieceLength, and each piece gets the bracketed name. An empty message
 * still logs one line, as the first piece is written before the loop.
 */
#include "backend/utility/logger.h"

#include "engine/core/strings.h"

namespace zarvo::common {

void Logger::Log(std::string_view message) const {
  if (pieceLength == 0) return engine::LogInfo(Line(message));
  std::string_view piece = engine::Utf8Prefix(message, pieceLength);
  engine::LogInfo(Line(piece));
  for (message.remove_prefix(piece.size()); !message.empty(); message.remove_prefix(piece.size())) {
    piece = engine::Utf8Prefix(message, pieceLength);
    engine::LogInfo(Line("(continue)\n" + std::string(piece)));
  }
}

}  // namespace zarvo::common
