/*
 * Tests the queue that runs actions on the game's frames, and the time request that needs it to
 * deliver its answer. A small UDP server on the local machine plays the time server, and the
 * settings must point to its port before the request is made.
 */
#include "foundation/core/dispatch.h"

#include <future>

#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "foundation/core/date_time_extensions.h"
#include "foundation/core/ntp.h"
#include "platform/folders.h"
#include "platform/local_settings.h"
#include "support/support.h"

namespace game {
namespace {

// Adding the component does not decide which one serves: of two, the first stays the instance.
Dispatch& AddDispatch() { return engine::Object::Create("Dispatch").Add<Dispatch>(); }

engine::DateTime AskTime() {
  AddDispatch();
  std::optional<engine::DateTime> answer;
  NTP ntp;
  // The answer arrives during a later frame, so the loop has to keep stepping the game.
  ntp.UpdateTime({engine::Owner::Program(), [&](engine::DateTime time) { answer = time; }});
  while (!answer) test::Step();
  return *answer;
}

TEST(Dispatch, TheFirstStaysAndRunsNestedActionsInTheSameFrame) {
  Dispatch& first = AddDispatch();
  AddDispatch();
  test::Step();
  EXPECT_EQ(Dispatch::Instance().Get(), &first);

  bool ran = false;
  // The inner action joins the queue while the queue is being worked off and must still run in
  // this step.
  first.Enqueue({first, [&] { first.Enqueue({first, [&] { ran = true; }}); }});
  test::Step();
  EXPECT_TRUE(ran);
}

TEST(NTP, ReadsTheServersTransmitTime) {
  const int server = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // No port was set, so the system picks a free one, which getsockname then reads back for the
  // settings.
  ASSERT_EQ(bind(server, generic, size), 0);
  getsockname(server, generic, &size);
  platform::WriteText(platform::DataFolder() / "local-settings.json",
                      engine::Format(R"({{"deployment": {{"timeServer": "127.0.0.1", "timeServerPort": {0} }} }})",
                                     ntohs(address.sin_port)));
  platform::LocalSettings::Reload();

  // The server answers on a thread of its own, because AskTime keeps this one busy until the
  // answer is there.
  auto request = std::async(std::launch::async, [&] {
    std::array<std::uint32_t, 12> packet{};
    recvfrom(server, packet.data(), sizeof packet, 0, generic, &size);
    // The eleventh word holds the seconds of the transmit time, counted from 1900 in network byte
    // order. Less the 2208988800 seconds up to 1970 this is 1704067200, the start of 2024.
    packet[10] = htonl(3'913'056'000);
    sendto(server, packet.data(), sizeof packet, 0, generic, size);
    return ntohl(packet[0]);
  });
  EXPECT_EQ(AskTime(), engine::DateTime(2024, 1, 1));
  // The first byte of a request is 27 = 3 * 8 + 3, for protocol version 3 and client mode 3.
  EXPECT_EQ(request.get(), 27 << 24);
}

TEST(NTP, AnUnknownServerGivesTheInvalidDate) { EXPECT_FALSE(DateTimeExtensions::IsValid(AskTime())); }

}  // namespace
}  // namespace game
