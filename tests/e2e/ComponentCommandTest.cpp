// End-to-end tests of the Component commands; written with the commands.
