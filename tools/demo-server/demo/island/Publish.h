#pragma once

namespace demo {

class DemoServer;
class Island;

/// Makes `server` answer the publisher's remoting methods, and serve the linked files, from
/// `island`, which must outlive it.
void publish(Island &island, DemoServer &server);

} // namespace demo
